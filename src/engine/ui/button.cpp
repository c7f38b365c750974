/*
 * Raises the click event for a pointer click, but only while the button accepts input.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::Reflect(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) onClick.Raise();
}

}  // namespace Engine
