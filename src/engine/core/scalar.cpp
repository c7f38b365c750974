/*
 * Converts doubles to int through `TruncateToInt`, which turns NaN into 0 and holds other values
 * within the int range.
 */
#include "engine/core/scalar.h"

#include <limits>

namespace Engine {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour, so 2.5 gives 2.
    return TruncateToInt(std::nearbyint(value));
}

}  // namespace Engine
