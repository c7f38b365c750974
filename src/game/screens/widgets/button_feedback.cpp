#include "game/screens/widgets/button_feedback.h"

#include "engine/device/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "game/feedback/vibration.h"
#include "game/screens/widgets/button_event_trigger.h"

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
    buttonUnClicked = !buttonUnClicked;
    if (shadow) shadow->SetEnabled(buttonUnClicked);
    GetTransform().SetLocalScale(buttonUnClicked ? initialScale : Vector3(scaleResize));
}

void OnButtonClick::PlayVibration() {
    Vibrate(type);
}

void OnButtonClick::Start() {
    shadow = GetComponent<Shadow>();
    initialScale = GetTransform().LocalScale();
    GetComponent<Button>()->onClick.Add(this, &OnButtonClick::PlayVibration);
}

void ButtonVibration::Reflect(Type<ButtonVibration>& type) {
    type.Field("type", &ButtonVibration::type);
    type.Field("onUp", &ButtonVibration::onUp);
    type.Field("onDown", &ButtonVibration::onDown);
}

void ButtonVibration::Awake() {
    trigger = GetObject().AddComponent<ButtonEventTrigger>();
    trigger->down.Add(this, [this] {
        if (onDown) Vibrate(type);
    });
    trigger->up.Add(this, [this] {
        if (onUp) Vibrate(type);
    });
}

void BackKeyButton::Update() {
    if (!Input::WasKeyPressed(Key::Escape) || answeredFrame.Get() == Time::FrameCount()) return;
    const Vector2 centre = GetRect().TransformPoint(Vector3(GetRect().LocalRect().Center(), 0.0f));
    const std::vector<Ref<SceneObject>> hits = EventSystem::Raycast(centre);
    if (hits.empty() || !hits.front()->GetTransform().IsWithin(GetTransform())) return;

    answeredFrame = Time::FrameCount();
    UiEvents::Send(GetObject(), UiEventType::PointerClick, {.position = centre, .hit = hits.front()});
}

}  // namespace Tollan
