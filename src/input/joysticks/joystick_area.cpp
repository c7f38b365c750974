/*
 * Gives the joysticks an invisible surface for touches and locates their anchor on the screen.
 */
#include "input/joysticks/joystick_area.h"

#include "input/joysticks/non_drawing_graphic.h"

namespace Orvane::Controls {

void JoystickArea::Reflect(Type<JoystickArea>& type) {
    type.Field("m_Joystick", &JoystickArea::m_Joystick);
    type.State("IsDragging", &JoystickArea::IsDragging);
    type.State("NormalizedDirection", &JoystickArea::NormalizedDirection);
}

void JoystickArea::Awake() {
    GetObject().AddComponent<UI::Widgets::NonDrawingGraphic>();
}

Vector2 JoystickArea::Anchor() const {
    // The anchor is a fraction of the area: minimum (-200, -100), size (400, 200) and anchor (0.5,
    // 0.5) give (0, 0).
    const Rect& area = GetRect().LocalRect();
    return GetRect().TransformPoint({area.Min() + area.Size() * m_Joystick->AnchorMin(), 0.0f});
}

}  // namespace Orvane::Controls
