/*
 * Switches between a pressed and a released look on pointer events, and plays the haptic from the
 * button's own click. Start has to run first, because it records the scale that a release
 * restores.
 */
#include "game/screens/widgets/on_button_click.h"

#include "engine/ui/button.h"
#include "game/feedback/vibration.h"

namespace Tollan {

void OnButtonClick::Reflect(Type<OnButtonClick>& type) {
    type.Base<EventTrigger>();
    type.Field("scaleResize", &OnButtonClick::scaleResize);
    type.Field("type", &OnButtonClick::type);
    type.State("buttonUnClicked", &OnButtonClick::buttonUnClicked);
    type.Method("ToggleVisualButton", &OnButtonClick::ToggleVisualButton);
    type.Method("PlayVibration", &OnButtonClick::PlayVibration);
}

void OnButtonClick::ToggleVisualButton() {
    // The flag is flipped, not set, so calls have to come in pairs to end at the initial scale.
    buttonUnClicked = !buttonUnClicked;
    if (shadow) shadow->SetEnabled(buttonUnClicked);
    GetTransform().SetLocalScale(buttonUnClicked ? initialScale : Vector3(scaleResize));
}

void OnButtonClick::PlayVibration() {
    PlayHaptic(type);
}

void OnButtonClick::Start() {
    shadow = GetComponent<Shadow>();
    initialScale = GetTransform().LocalScale();
    GetComponent<Button>()->onClick.Add(this, &OnButtonClick::PlayVibration);
}

}  // namespace Tollan
