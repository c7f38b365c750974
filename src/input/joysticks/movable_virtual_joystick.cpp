/*
 * Makes a knob follow the finger and turns its pull into a direction at most 1 long. A pointer
 * going down fixes the anchor, each drag measures from it, and lifting or disabling resets the
 * knob. Pixels are divided by the canvas scale first, so that anchor, pull and radius share one
 * unit.
 */
#include "input/joysticks/movable_virtual_joystick.h"

namespace Orvane::Controls {

void MovableVirtualJoystick::Reflect(Type<MovableVirtualJoystick>& type) {
    type.Base<JoystickArea>();
    type.Field("m_Stick", &MovableVirtualJoystick::m_Stick);
    type.Field("m_MoveJoystickOnAnchor", &MovableVirtualJoystick::m_MoveJoystickOnAnchor);
    type.Field("m_MoveJoystickWhenOutsideCircle", &MovableVirtualJoystick::m_MoveJoystickWhenOutsideCircle);
    type.Field("m_AutoCallback", &MovableVirtualJoystick::m_AutoCallback);
}

void MovableVirtualJoystick::AnchorOnScreen(Vector2 pixelPosition) {
    m_AnchorPosition = pixelPosition / PixelsPerUnit();
    if (m_MoveJoystickOnAnchor)
        m_Joystick->SetAnchoredPosition(m_AnchorPosition - Anchor() / PixelsPerUnit());
    m_IsDragging = true;
}

void MovableVirtualJoystick::MoveTo(Vector2 pixelPosition) {
    const Vector2 pull = pixelPosition / PixelsPerUnit() - m_AnchorPosition;
    const Vector2 direction = Normalized(pull);
    const float excess = glm::length(pull) - m_MaxRadius;
    if (excess >= 0.0f && m_MoveJoystickWhenOutsideCircle) {
        // The anchor moves by the excess alone, which leaves the finger on the rim: with radius
        // 50, a pull of (80, 0) shifts it by 30.
        AnchorOnScreen((m_AnchorPosition + direction * excess) * PixelsPerUnit());
    }
    // Inside the rim the length keeps the strength of the pull: (25, 0) with radius 50 gives (0.5,
    // 0).
    m_NormalizedDirection = excess >= 0.0f ? direction : pull / m_MaxRadius;
    m_Stick->SetAnchoredPosition(m_NormalizedDirection * m_MaxRadius);
}

void MovableVirtualJoystick::Release() {
    m_NormalizedDirection = {};
    m_IsDragging = false;
    if (m_Stick) m_Stick->SetAnchoredPosition({});
}

void MovableVirtualJoystick::ManualUpdate() {
    if (m_IsDragging) OnJoystickMove.Raise(m_NormalizedDirection);
}

void MovableVirtualJoystick::OnPointerDown(const PointerEvent& event) {
    AnchorOnScreen(event.position);
    OnJoystickPressed.Raise();
}

void MovableVirtualJoystick::OnPointerUp(const PointerEvent&) {
    // Disabling has already reset the knob, so a late pointer up raises no event.
    if (!IsActiveAndEnabled()) return;
    Release();
    OnJoystickReleased.Raise();
}

void MovableVirtualJoystick::Awake() {
    JoystickArea::Awake();
    m_MaxRadius = m_Joystick->Size().x * 0.5f;
}

void MovableVirtualJoystick::OnDisable() {
    if (m_IsDragging) Release();
}

void MovableVirtualJoystick::Update() {
    if (m_AutoCallback) ManualUpdate();
}

}  // namespace Orvane::Controls
