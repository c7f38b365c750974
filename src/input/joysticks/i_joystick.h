#pragma once

#include "foundation/orvane.h"

namespace Orvane::Controls {

class IJoystick {
public:
    /// At most 1 long.
    virtual Vector2 NormalizedDirection() const = 0;
    /// The same on the ground plane.
    Vector3 NormalizedDirection3D() const { return {NormalizedDirection().x, 0.0f, NormalizedDirection().y}; }

protected:
    ~IJoystick() = default;
};

}  // namespace Orvane::Controls
