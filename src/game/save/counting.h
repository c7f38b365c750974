#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/tollan.h"

namespace Tollan {

/// The sum, stopping at the limits of an int: a record can hold any number.
inline int AddCapped(int count, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(Clamp<std::int64_t>(count + amount, Limits::min(), Limits::max()));
}

/// The number by which the player knows the level of this index.
inline int LevelNumber(int index) {
    return AddCapped(index, 1);
}

inline bool Holds(const std::vector<int>& indices, int index) {
    return std::ranges::find(indices, index) != indices.end();
}

/// Tells whether the index was new to the list.
inline bool AddOnce(std::vector<int>& indices, int index) {
    if (Holds(indices, index)) return false;
    indices.push_back(index);
    return true;
}

}  // namespace Tollan
