#pragma once

#include "foundation/orvane.h"

namespace Orvane::Controls {

/// A receiver of the input hub. It is also an `Object`, so that the hub can forget it when it dies.
/// Positions are pixels from the bottom left; `inputId` is a finger or a mouse button; times are seconds.
class IControllable {
public:
    static constexpr int NO_INPUT = -1;

    /// Forgets every pointer in progress.
    virtual void ResetInputs() {}
    virtual void NotifyInputPressed(int /*inputId*/, Vector2 /*position*/, float /*timeStamp*/) {}
    virtual void NotifyInputMoved(int /*inputId*/, Vector2 /*position*/, Vector2 /*delta*/,
                                  float /*timeStamp*/) {}
    virtual void NotifyInputHeld(int /*inputId*/, Vector2 /*position*/, float /*timeStamp*/) {}
    virtual void NotifyInputReleased(int /*inputId*/, Vector2 /*position*/, float /*timeStamp*/) {}
    virtual void NotifyAttitudeChanged(Quaternion /*orientation*/, float /*timeStamp*/) {}

protected:
    ~IControllable() = default;
};

}  // namespace Orvane::Controls
