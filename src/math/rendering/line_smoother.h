#pragma once

#include <span>
#include <vector>

#include "foundation/orvane.h"

namespace Orvane::Rendering {

class LineSmoother : public Component {
public:
    /// The points, with more of them about `segmentSize` apart on a smooth curve between them.
    /// Throws `std::invalid_argument` for a size of 0 or less.
    static std::vector<Vector3> SmoothLine(std::span<const Vector3> inputPoints, float segmentSize);
};

}  // namespace Orvane::Rendering
