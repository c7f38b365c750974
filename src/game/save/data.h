#pragma once

#include <optional>

#include "game/tollan.h"

namespace Tollan {

/// The wins so far of a skin that needs several.
struct SkinUnlockProgression {
    static void Reflect(Type<SkinUnlockProgression>& type);

    int id = 0;
    int progression = 0;
};

/// All that is remembered of the player.
struct Data {
    static constexpr int FULL_GAUGE = 100;

    static void Reflect(Type<Data>& type);

    /// Starts an entry for a skin that has none.
    SkinUnlockProgression& ProgressOf(int skinId);

    std::optional<std::string> version;  ///< Of the application that stored it.
    int level = 0;                       ///< The index of the level to play.
    int coins = 0;
    int unlockCost = 500;  ///< The price of the next coin draw.
    int maxCombo = 0;
    bool vibrations = true;
    bool sounds = true;
    bool hasSeenCollection = false;
    bool shouldAskToRate = true;
    std::vector<int> collection;  ///< The owned traps.
    std::vector<int> skins;       ///< The owned skins, in the order of their unlocking.
    int skin = 0;                 ///< The equipped one.
    std::vector<SkinUnlockProgression> skinUnlockProgress;
    int m_MysteryBoxPercentage = 0;
    std::vector<int> achievements;  ///< The completed ones.
    int kills = 0;
    int total = 0;  ///< Every coin ever gained.
};

}  // namespace Tollan
