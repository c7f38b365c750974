/*
 * Decides when one achievement is complete and how far along it is. `Achievements` writes a
 * counter into `value` and calls `Check`, which tests the rule, unlocks if it holds and reports a
 * new best progress. Unlocking also puts the id in the save data, from which the next load
 * restores it.
 */
#include "game/achievements/achievement.h"

#include "game/save/counting.h"
#include "game/save/save.h"

namespace Tollan {

void AchievementData::Reflect(Type<AchievementData>& type) {
    type.Field("title", &AchievementData::title);
    type.Field("text", &AchievementData::text);
    type.Field("concernedVariable", &AchievementData::concernedVariable);
    type.Field("rule", &AchievementData::rule);
    type.Field("activationValue", &AchievementData::activationValue);
}

void Achievement::Reflect(Type<Achievement>& type) {
    type.Field("data", &Achievement::data);
    type.Field("id", &Achievement::id);
    type.Field("value", &Achievement::value);
    type.Field("unlocked", &Achievement::unlocked);
    type.Field("progress", &Achievement::progress);
}

void Achievement::Check() {
    if (unlocked) return;
    if (IsActive()) Unlock();
    // Only a new best is reported: with a goal of 50, reaching 20 raises the event at 0.4, and
    // falling back to 10 raises nothing. On the completing change, listeners already find
    // `unlocked` set.
    if (progress < Progression()) {
        progress = Progression();
        onProgress.Raise();
    }
}

bool Achievement::IsActive() const {
    switch (data->rule) {
        case ActivationRule::GREATER_THAN:
            return value > data->activationValue;
        case ActivationRule::GREATER_OR_EQUAL_THAN:
            return value >= data->activationValue;
        case ActivationRule::LESS_THAN:
            return value < data->activationValue;
        case ActivationRule::LESS_OR_EQUAL_THAN:
            return value <= data->activationValue;
        case ActivationRule::EQUAL:
            return value == data->activationValue;
    }
    return false;
}

void Achievement::Unlock() {
    unlocked = true;
    AddOnce(Save::data->achievements, id);
    onUnlocked.Raise();
}

// Not capped at 1: 75 towards 50 gives 1.5. Without the casts, 30 towards 50 would give 0, not
// 0.6.
float Achievement::Progression() const {
    return static_cast<float>(value) / static_cast<float>(data->activationValue);
}

}  // namespace Tollan
