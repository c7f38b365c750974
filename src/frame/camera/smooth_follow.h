#pragma once

#include "foundation/orvane.h"

namespace Orvane::Widgets {

/// Moves its object after a target, at a limited speed.
class SmoothFollow : public Component {
public:
    static void Reflect(Type<SmoothFollow>& type);

    float SmoothPosition() const { return smoothPosition; }
    void SetSmoothPosition(float speed) { smoothPosition = speed; }
    float SmoothRotation() const { return smoothRotation; }
    void SetSmoothRotation(float fraction) { smoothRotation = fraction; }
    void SetTarget(const Ref<Transform>& newTarget) { target = newTarget; }
    /// To the world's origin, unturned.
    void ResetPosition();

    Ref<Transform> target;
    float smoothPosition = 0.125f;  ///< Units a second.
    float smoothRotation = 0.125f;  ///< The share of the turn that it makes in a frame.
    Vector3 offset;
    // Each follows along that one axis, and does not turn. With both, x wins.
    bool OnlyY = false;
    bool OnlyX = false;

private:
    void Update() override;

    Vector3 Goal() const;
};

}  // namespace Orvane::Widgets
