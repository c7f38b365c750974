/*
 * Turns a level index into the ranges from which the crowd's batches draw their interval, speed
 * and share. The result depends on nothing but the index and the asset's fields: speed and
 * interval climb in steps, the share shrinks in a straight line, and a limit then holds each of
 * them. An overrider inherits the same ranges as plain data, so none of this arithmetic touches
 * its values.
 */
#include "game/crowd/pack_settings.h"

#include <algorithm>

namespace Tollan {
namespace {

// Caps what the levels add to the top speed; the bottom of the speed range stays at
// `minRunnerSpeed` throughout.
constexpr float MOST_EXTRA_SPEED = 3.0f;

}  // namespace

void Difficulty::Reflect(Type<Difficulty>& type) {
    type.Field("minRate", &Difficulty::minRate);
    type.Field("maxRate", &Difficulty::maxRate);
    type.Field("minSpeed", &Difficulty::minSpeed);
    type.Field("maxSpeed", &Difficulty::maxSpeed);
    type.Field("minPercentage", &Difficulty::minPercentage);
    type.Field("maxPercentage", &Difficulty::maxPercentage);
}

void PackSettings::Reflect(Type<PackSettings>& type) {
    type.Field("minRunnerSpeed", &PackSettings::minRunnerSpeed);
    type.Field("gainByStepRunnerSpeed", &PackSettings::gainByStepRunnerSpeed);
    type.Field("levelStepRunnerSpeed", &PackSettings::levelStepRunnerSpeed);
    type.Field("minSendRate", &PackSettings::minSendRate);
    type.Field("gainByStepSendRate", &PackSettings::gainByStepSendRate);
    type.Field("levelStepSendRate", &PackSettings::levelStepSendRate);
    type.Field("rangeSendRate", &PackSettings::rangeSendRate);
    type.Field("minRate", &PackSettings::minRate);
    type.Field("maxRate", &PackSettings::maxRate);
    type.Field("minPercentageSent", &PackSettings::minPercentageSent);
    type.Field("levelCount", &PackSettings::levelCount);
    type.Field("rangePercentage", &PackSettings::rangePercentage);
    type.Field("minPercent", &PackSettings::minPercent);
    type.Field("maxPercent", &PackSettings::maxPercent);
}

Difficulty PackSettings::At(int levelIndex) const {
    const auto level = static_cast<float>(levelIndex);
    // The floor makes the gain jump: with a step of 5 levels and a gain of 0.5, levels 0 to 4 add
    // nothing and level 12 adds 1.0. The step must not be 0.
    const float extraSpeed =
        gainByStepRunnerSpeed * std::floor(level / static_cast<float>(levelStepRunnerSpeed));
    const float rate = minSendRate + gainByStepSendRate * std::floor(level / levelStepSendRate);
    // From 0.4 with a `levelCount` of 100, level 50 gives 0.2. Beyond `levelCount` this goes
    // negative, and the floors below catch it.
    const float share = minPercentageSent * (1.0f - level / static_cast<float>(levelCount));
    // A rate of 2 with a range of 1 and ceilings of 2.5 and 2.8 gives intervals from 2 to 2.8
    // seconds.
    return {
        .minRate = std::min(rate, minRate),
        .maxRate = std::min(rate + rangeSendRate, maxRate),
        .minSpeed = minRunnerSpeed,
        .maxSpeed = minRunnerSpeed + std::min(extraSpeed, MOST_EXTRA_SPEED),
        .minPercentage = std::max(share, minPercent),
        .maxPercentage = std::max(share + rangePercentage, maxPercent),
    };
}

void PackSettingsOverrider::Reflect(Type<PackSettingsOverrider>& type) {
    type.Base<Difficulty>();
    type.Field("level", &PackSettingsOverrider::level);
}

}  // namespace Tollan
