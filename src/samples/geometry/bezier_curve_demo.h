#pragma once

#include "foundation/orvane.h"

namespace Orvane::Demos {

/// Threads evenly spaced beads along its object's `BezierPath`.
class BezierCurveDemo : public Component {
public:
    static void Reflect(Type<BezierCurveDemo>& type);

    float m_Spacing = 0.1f;
    float m_Resolution = 10.0f;

private:
    void Start() override;
};

}  // namespace Orvane::Demos
