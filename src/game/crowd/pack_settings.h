#pragma once

#include "engine/core/asset.h"
#include "game/tollan.h"

namespace Tollan {

/// How the crowd is sent on one level. Each batch draws its values from these ranges.
struct Difficulty {
    static void Reflect(Type<Difficulty>& type);

    // Seconds between batches.
    float minRate = 0.0f;
    float maxRate = 0.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    // The share of the living crowd in a batch, where 1 is all of it.
    float minPercentage = 0.0f;
    float maxPercentage = 0.0f;
};

/// The difficulty curve: batches grow faster, smaller and further apart as the levels go by.
class PackSettings : public Asset {
public:
    static void Reflect(Type<PackSettings>& type);

    Difficulty At(int levelIndex) const;

    float minRunnerSpeed = 0.0f;
    float gainByStepRunnerSpeed = 0.0f;
    int levelStepRunnerSpeed = 1;  ///< Levels for each gain.

    float minSendRate = 0.0f;
    float gainByStepSendRate = 0.0f;
    float levelStepSendRate = 1.0f;
    float rangeSendRate = 0.0f;
    // The ceilings of the shortest and the longest interval.
    float minRate = 0.0f;
    float maxRate = 0.0f;

    float minPercentageSent = 0.0f;  ///< The share at level 0.
    int levelCount = 1;              ///< The levels over which it falls to nothing.
    float rangePercentage = 0.0f;
    // The floors of the smallest and the largest share.
    float minPercent = 0.0f;
    float maxPercent = 0.0f;
};

/// Takes the place of the curve for one level.
class PackSettingsOverrider : public Asset, public Difficulty {
public:
    static void Reflect(Type<PackSettingsOverrider>& type);

    int level = 0;
};

}  // namespace Tollan
