/*
 * Describes the saved record to the reflection system, field by field, and looks up how far a skin
 * has come towards its unlocking.
 */
#include "game/save/data.h"

#include <algorithm>

namespace Tollan {

void SkinUnlockProgression::Reflect(Type<SkinUnlockProgression>& type) {
    type.Field("id", &SkinUnlockProgression::id);
    type.Field("progression", &SkinUnlockProgression::progression);
}

void Data::Reflect(Type<Data>& type) {
    type.Field("version", &Data::version);
    type.Field("level", &Data::level);
    type.Field("coins", &Data::coins);
    type.Field("unlockCost", &Data::unlockCost);
    type.Field("maxCombo", &Data::maxCombo);
    type.Field("vibrations", &Data::vibrations);
    type.Field("sounds", &Data::sounds);
    type.Field("hasSeenCollection", &Data::hasSeenCollection);
    type.Field("shouldAskToRate", &Data::shouldAskToRate);
    type.Field("collection", &Data::collection);
    type.Field("skins", &Data::skins);
    type.Field("skin", &Data::skin);
    type.Field("skinUnlockProgress", &Data::skinUnlockProgress);
    type.Field("m_MysteryBoxPercentage", &Data::m_MysteryBoxPercentage);
    type.Field("achievements", &Data::achievements);
    type.Field("kills", &Data::kills);
    type.Field("total", &Data::total);
}

// Searches by id and appends a new entry when none is found, so merely asking can make the record
// grow. The reference points into skinUnlockProgress: finish with it before a call for another
// skin, which may add an entry and move the others.
SkinUnlockProgression& Data::ProgressOf(int skinId) {
    const auto found = std::ranges::find(skinUnlockProgress, skinId, &SkinUnlockProgression::id);
    if (found != skinUnlockProgress.end()) return *found;
    return skinUnlockProgress.emplace_back(SkinUnlockProgression{.id = skinId});
}

}  // namespace Tollan
