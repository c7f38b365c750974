/*
 * Brings a record back into the bounds the game can index by. Negative counts return to their
 * defaults, the equipped skin must exist, and the lists lose entries outside their catalogue.
 */
#include "game/save/record_repair.h"

#include <algorithm>
#include <utility>

#include "game/save/counting.h"

namespace Tollan {
namespace {

bool IsIndex(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

void KeepEachIndexOnce(std::vector<int>& indices, std::size_t size) {
    // The old contents are moved out first, so the loop does not walk the vector it is refilling.
    for (const int index : std::exchange(indices, {})) {
        if (IsIndex(index, size)) AddOnce(indices, index);
    }
}

}  // namespace

void Repair(Data& record, const CatalogueSizes& sizes) {
    const Data defaults;
    for (int Data::*count : {&Data::level, &Data::coins, &Data::unlockCost, &Data::maxCombo,
                             &Data::m_MysteryBoxPercentage, &Data::kills, &Data::total}) {
        // The default is not zero for every count: a negative unlockCost becomes 500.
        if (record.*count < 0) record.*count = defaults.*count;
    }
    record.m_MysteryBoxPercentage = std::min(record.m_MysteryBoxPercentage, Data::FULL_GAUGE);
    if (!IsIndex(record.skin, sizes.skins)) record.skin = defaults.skin;

    KeepEachIndexOnce(record.collection, sizes.traps);
    KeepEachIndexOnce(record.skins, sizes.skins);
    KeepEachIndexOnce(record.achievements, sizes.achievements);
    std::erase_if(record.skinUnlockProgress, [&](const SkinUnlockProgression& entry) {
        return !IsIndex(entry.id, sizes.skins) || entry.progression < 0;
    });
}

}  // namespace Tollan
