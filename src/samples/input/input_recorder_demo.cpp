/*
 * Makes input visible: each press, move and release leaves a mark that fades out, and one element
 * can be dragged and snaps back. Update runs the control hub, whose events lead to LeaveMark; that
 * creates the mark, starts its fade and returns it for the caller to tint or shrink. The drag
 * takes another path, through the element's own event trigger.
 */
#include "samples/input/input_recorder_demo.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "foundation/extensions/color_extensions.h"
#include "foundation/extensions/ui_extensions.h"
#include "input/hub/control_manager.h"

namespace Orvane {
namespace {

using namespace Controls;

constexpr float FADE_SECONDS = 1.0f;
constexpr float MOVE_MARK_SCALE = 0.2f;

}  // namespace

void InputRecorderDemo::Reflect(Type<InputRecorderDemo>& type) {
    type.Field("m_PressFeedbackTemplate", &InputRecorderDemo::m_PressFeedbackTemplate);
    type.Field("m_ButtonTest", &InputRecorderDemo::m_ButtonTest);
    type.Field("m_DragElement", &InputRecorderDemo::m_DragElement);
}

void InputRecorderDemo::Awake() {
    controls.StartControls();
    SimpleGameControls::OnPress->Add(this, &InputRecorderDemo::OnPress);
    SimpleGameControls::OnMove->Add(this, &InputRecorderDemo::OnMove);
    SimpleGameControls::OnRelease->Add(this, &InputRecorderDemo::OnRelease);
    m_ButtonTest->onClick.Add(this, &InputRecorderDemo::OnButtonClick);

    EventTrigger& trigger = *m_DragElement->GetComponent<EventTrigger>();
    UIExtensions::AddListener(trigger, UiEventType::Drag, this, &InputRecorderDemo::DragElement);
    UIExtensions::AddListener(trigger, UiEventType::EndDrag, this, &InputRecorderDemo::EndDrag);
    // Taken before any drag, as this is where EndDrag puts the element back.
    m_DragInitialPosition = m_DragElement->AnchoredPosition3D();
}

void InputRecorderDemo::Update() {
    ControlManager::Instance().ManualUpdate();
}

void InputRecorderDemo::OnPress(Vector2 position) {
    LeaveMark(position).color = Colors::GREEN;
}

void InputRecorderDemo::OnMove(Vector2 position, Vector2) {
    Transform& mark = LeaveMark(position).GetTransform();
    // Multiplies the template's own scale, so a template at 1 gives a mark of 0.2. The colour
    // stays that of the template.
    mark.SetLocalScale(mark.LocalScale() * MOVE_MARK_SCALE);
}

void InputRecorderDemo::OnRelease(Vector2 position) {
    LeaveMark(position).color = Colors::RED;
}

void InputRecorderDemo::DragElement(const PointerEvent& event) {
    m_DragElement->SetPosition({event.position, 0.0f});
}

void InputRecorderDemo::EndDrag(const PointerEvent&) {
    m_DragElement->SetAnchoredPosition3D(m_DragInitialPosition);
}

SpriteRenderer& InputRecorderDemo::LeaveMark(Vector2 position) {
    // Storing the point as two numbers drops its depth, and the mark is then placed at z 0.
    const Vector2 point = Camera::Main()->ScreenToWorldPoint({position, 0.0f});
    const Ref<SpriteRenderer> mark =
        Instantiate(m_PressFeedbackTemplate, {point, 0.0f}, Quaternion(), GetTransform());
    StartRoutine(Fade(mark));
    return *mark;
}

// The reference is taken by value, so the routine holds its own copy after LeaveMark has returned.
Routine InputRecorderDemo::Fade(Ref<SpriteRenderer> mark) {
    for (float clock = FADE_SECONDS; clock >= 0.0f;) {
        clock -= Time::Delta();
        // Only the alpha is replaced, starting from the current colour, so the tint set by OnPress
        // or OnRelease survives. With 0.25 seconds left the alpha is 0.25; the last step can take
        // the clock below zero, which the clamp turns into 0.
        mark->color = ColorExtensions::SetAlpha(mark->color, Clamp01(clock / FADE_SECONDS));
        co_await NextFrame();
    }
    // Removes the whole object, not just its renderer, so marks do not pile up under this one.
    mark->GetObject().Destroy();
}

}  // namespace Orvane
