#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer_handlers.h"
#include "input/joysticks/i_joystick.h"

namespace Orvane::Controls {

/// What the joysticks share: a rectangle of an overlay canvas that takes touches from the event system.
class JoystickArea : public Component, public IJoystick, public PressHandler, public DragHandler {
public:
    static void Reflect(Type<JoystickArea>& type);

    bool IsDragging() const { return m_IsDragging; }

    Ref<RectTransform> m_Joystick;  ///< A child of the area.

protected:
    void Awake() override;

    /// Where the joystick's anchor lies on the screen, in pixels.
    Vector2 Anchor() const;

    Vector2 m_AnchorPosition;  ///< Where the touch began, in the canvas's units.
    bool m_IsDragging = false;
};

}  // namespace Orvane::Controls
