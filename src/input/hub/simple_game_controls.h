#pragma once

#include "input/hub/controllable.h"

namespace Orvane::Controls {

/// Follows the pointer that was last pressed off the UI, and publishes what it does.
class SimpleGameControls : public Controllable {
public:
    static inline ClassWide<Event<Vector2>> OnPress, OnHeld, OnRelease, OnTap, OnDoubleTap;
    static inline ClassWide<Event<Vector2, Vector2>> OnMove;  ///< The position and the delta.
    static inline ClassWide<Event<Vector2>> OnSwipe;          ///< The pixels from the press.
    static inline ClassWide<Event<Quaternion>> OnGyro;

protected:
    void OnInputPressed(int inputId, Vector2 position, float timeStamp) override;
    void OnInputHeld(int inputId, Vector2 position, float timeStamp) override;
    void OnInputMoved(int inputId, Vector2 position, Vector2 delta, float timeStamp) override;
    void OnInputReleased(int inputId, Vector2 position, float timeStamp) override;
    void OnTapInput(int inputId, Vector2 position, float timeStamp) override;
    void OnDoubleTapInput(int inputId, Vector2 position, float timeStamp) override;
    void OnSwipeInput(int inputId, Vector2 direction, float timeStamp) override;
    void OnAttitudeChanged(Quaternion orientation, float timeStamp) override;

private:
    int m_InputID = NO_INPUT;
};

}  // namespace Orvane::Controls
