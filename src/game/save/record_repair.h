#pragma once

#include "game/save/data.h"
#include "game/tollan.h"

namespace Tollan {

struct CatalogueSizes {
    std::size_t traps = 0;
    std::size_t skins = 0;
    std::size_t achievements = 0;
};

/// Drops or resets the values that the game cannot use, and keeps the rest.
void Repair(Data& record, const CatalogueSizes& sizes);

}  // namespace Tollan
