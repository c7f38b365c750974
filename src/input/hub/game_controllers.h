#pragma once

#include "foundation/orvane.h"

namespace Engine {
struct Gyroscope;
}

namespace Orvane::Controls {

/// A source of the input hub.
class BaseGameController {
public:
    virtual ~BaseGameController() = default;

    /// Reports this frame's input to the hub.
    virtual void ManualUpdate() = 0;

    void EnableGyroscope();
    void DisableGyroscope();

protected:
    BaseGameController();

    void ReportAttitude(float timeStamp) const;

private:
    Gyroscope* m_Gyroscope;  ///< Null on a device that has none.
};

/// Reports the touches.
class MobileGameController final : public BaseGameController {
public:
    void ManualUpdate() override;
};

/// Reports the left mouse button as pointer 0, and the right one as a pointer 1 that stays where it went
/// down.
class PCGameController final : public BaseGameController {
public:
    void ManualUpdate() override;

private:
    void ReportLeftButton(Vector2 position, float timeStamp);
    void ReportRightButton(Vector2 position, float timeStamp);

    Vector2 m_LastPos;
    Vector2 m_RightButtonPressedPos;
};

}  // namespace Orvane::Controls
