/*
 * Reflects the group's settings; `ListTree` applies the alpha and the raycast blocking to
 * everything below.
 */
#include "engine/ui/canvas_group.h"

#include "engine/reflect/type.h"

namespace Engine {

void CanvasGroup::Reflect(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace Engine
