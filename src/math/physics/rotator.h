#pragma once

#include "foundation/orvane.h"

namespace Orvane::PhysicsTools {

/// Spins its object about the world's up axis.
class Rotator : public Component {
private:
    static constexpr float DEGREES_PER_SECOND = 50.0f;

    void Update() override {
        Transform& transform = GetTransform();
        transform.SetRotation(AngleAxis(DEGREES_PER_SECOND * Time::Delta(), Axis::UP) * transform.Rotation());
    }
};

}  // namespace Orvane::PhysicsTools
