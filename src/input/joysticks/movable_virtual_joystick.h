#pragma once

#include "input/joysticks/joystick_area.h"

namespace Orvane::Controls {

/// A knob on a round base, which can float to where the finger lands.
class MovableVirtualJoystick final : public JoystickArea {
public:
    static void Reflect(Type<MovableVirtualJoystick>& type);

    Vector2 NormalizedDirection() const override { return m_NormalizedDirection; }

    void AnchorOnScreen(Vector2 pixelPosition);
    void MoveTo(Vector2 pixelPosition);
    void Release();
    /// Raises `OnJoystickMove` while a finger is down, whether it moves or not.
    void ManualUpdate();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }
    void OnPointerUp(const PointerEvent& event) override;

    Ref<RectTransform> m_Stick;                    ///< The knob, a child of the base.
    bool m_MoveJoystickOnAnchor = false;           ///< The base jumps under the finger.
    bool m_MoveJoystickWhenOutsideCircle = false;  ///< The finger pulls the base along by its rim.
    bool m_AutoCallback = true;                    ///< When false, the owner calls `ManualUpdate`.

    Event<> OnJoystickPressed;
    Event<Vector2> OnJoystickMove;
    Event<> OnJoystickReleased;

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    Vector2 PixelsPerUnit() const { return GetTransform().WorldScale(); }

    float m_MaxRadius = 0.0f;
    Vector2 m_NormalizedDirection;
};

}  // namespace Orvane::Controls
