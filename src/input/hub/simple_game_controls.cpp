/*
 * Publishes the life of one pointer as class-wide events. A press off the UI claims its pointer,
 * replacing an earlier claim, and the other pointer hooks are ignored unless they carry the
 * claimed id. The attitude belongs to no pointer and passes unfiltered.
 */
#include "input/hub/simple_game_controls.h"

#include "input/hub/control_manager.h"

namespace Orvane::Controls {

void SimpleGameControls::OnInputPressed(int inputId, Vector2 position, float) {
    if (ControlManager::IsPointerOverUIObject(position)) return;
    m_InputID = inputId;
    OnPress->Raise(position);
}

void SimpleGameControls::OnInputHeld(int inputId, Vector2 position, float) {
    if (inputId == m_InputID) OnHeld->Raise(position);
}

void SimpleGameControls::OnInputMoved(int inputId, Vector2 position, Vector2 delta, float) {
    if (inputId == m_InputID) OnMove->Raise(position, delta);
}

void SimpleGameControls::OnInputReleased(int inputId, Vector2 position, float) {
    if (inputId != m_InputID) return;
    // Swipe and tap hooks come before this one, so they still find the claim. It is dropped before
    // listeners run.
    m_InputID = NO_INPUT;
    OnRelease->Raise(position);
}

void SimpleGameControls::OnTapInput(int inputId, Vector2 position, float) {
    if (inputId == m_InputID) OnTap->Raise(position);
}

void SimpleGameControls::OnDoubleTapInput(int inputId, Vector2 position, float) {
    if (inputId == m_InputID) OnDoubleTap->Raise(position);
}

void SimpleGameControls::OnSwipeInput(int inputId, Vector2 direction, float) {
    if (inputId == m_InputID) OnSwipe->Raise(direction);
}

void SimpleGameControls::OnAttitudeChanged(Quaternion orientation, float) {
    OnGyro->Raise(orientation);
}

}  // namespace Orvane::Controls
