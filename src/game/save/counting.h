#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/contains.h"
#include "game/tollan.h"

namespace Tollan {

/// The sum, stopping at the limits of an int: a record can hold any number.
inline int AddCapped(int count, std::int64_t amount) {
    return TruncateToInt(count + static_cast<double>(amount));
}

/// The number by which the player knows the level of this index.
inline int LevelNumber(int index) {
    return AddCapped(index, 1);
}

/// Tells whether the index was new to the list.
inline bool AddOnce(std::vector<int>& indices, int index) {
    if (Contains(indices, index)) return false;
    indices.push_back(index);
    return true;
}

}  // namespace Tollan
