#pragma once

#include "foundation/orvane.h"

namespace Orvane::Programming::Math::Geometry {

/// Not finite for a line that runs parallel to the plane.
inline Vector3 GetLinePlaneIntersection(Vector3 planePoint, Vector3 planeNormal, Vector3 linePoint,
                                        Vector3 lineDirection) {
    const float t = glm::dot(planeNormal, planePoint - linePoint) / glm::dot(planeNormal, lineDirection);
    return linePoint + lineDirection * t;
}

}  // namespace Orvane::Programming::Math::Geometry
