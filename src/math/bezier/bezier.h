#pragma once

#include "foundation/orvane.h"

/// Points on a Bezier segment. `t` is clamped to 0..1.
namespace Orvane::BezierCurve::Bezier {

inline Vector3 EvaluateQuadratic(Vector3 a, Vector3 b, Vector3 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

inline Vector3 EvaluateCubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

}  // namespace Orvane::BezierCurve::Bezier
