#pragma once

#include "input/hub/simple_game_controls.h"

namespace Engine {
class Button;
class SpriteRenderer;
struct PointerEvent;
}  // namespace Engine

namespace Orvane {

/// Something to record: touches leave fading marks, and there is a button and a thing to drag.
class InputRecorderDemo final : public Component {
public:
    static void Reflect(Type<InputRecorderDemo>& type);

    Ref<SpriteRenderer> m_PressFeedbackTemplate;
    Ref<Button> m_ButtonTest;
    Ref<RectTransform> m_DragElement;  ///< Has an event trigger.

private:
    void Awake() override;
    void Update() override;

    void OnPress(Vector2 position);
    void OnMove(Vector2 position, Vector2 delta);
    void OnRelease(Vector2 position);
    /// The button is there to be seen pressed.
    void OnButtonClick() {}
    void DragElement(const PointerEvent& event);
    void EndDrag(const PointerEvent& event);

    SpriteRenderer& LeaveMark(Vector2 position);
    static Routine Fade(Ref<SpriteRenderer> mark);

    Controls::SimpleGameControls controls;
    Vector3 m_DragInitialPosition;
};

}  // namespace Orvane
