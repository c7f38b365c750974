/*
 * Feeds the game's events into lifetime counters in the save record, and from there into the
 * achievements that watch them. `Load` builds one achievement per asset, gives each its counter
 * and subscribes to the coins, kills, levels, combos and saves. Each event updates the record
 * first and then goes through `SetValue`, which copies the number to the matching achievements and
 * checks them all. `Load` needs the pack, level and score instances to exist when it first
 * subscribes.
 */
#include "game/achievements/achievements.h"

#include <algorithm>
#include <utility>

#include "engine/core/contains.h"
#include "engine/core/errors.h"
#include "game/catalogue/library.h"
#include "game/course/level.h"
#include "game/crowd/pack.h"
#include "game/flow/score.h"
#include "game/save/coins.h"
#include "game/save/counting.h"
#include "game/save/data.h"
#include "game/save/save.h"

namespace Tollan {

void Achievements::Reflect(Type<Achievements>& type) {
    type.Field("achievementsData", &Achievements::achievementsData);
    type.State("achievements", &Achievements::achievements);
    type.Method("SetValue", &Achievements::SetValue);
    type.Method("AddToValue", &Achievements::AddToValue);
    type.Method("Check", &Achievements::Check);
}

void Achievements::Load() {
    Data& record = Save::data.Get();
    // Coins in hand were once earned, so the lifetime total cannot be below them: 300 coins with a
    // total of 0 start at 300.
    record.total = std::max(record.total, record.coins);

    Clear();
    for (const std::shared_ptr<AchievementData>& data : achievementsData) {
        if (!data) throw LoadError("the list of achievements has an empty entry");
        // The id is the position in the list, and the record stores it. Reordering
        // `achievementsData` would hand saved unlocks to other achievements.
        const int id = static_cast<int>(achievements.size());
        achievements.push_back({.data = data, .id = id, .unlocked = Contains(record.achievements, id)});
    }
    SetValue("level", record.level);
    SetValue("kills", record.kills);
    SetValue("coins", record.total);
    SetValue("combo", record.maxCombo);
    // Subscribes on the first load only, because a second subscription would count each event
    // twice.
    if (!std::exchange(subscribed, true)) Subscribe();
}

void Achievements::SetValue(const std::string& variable, int value) {
    for (Achievement& achievement : achievements) {
        if (achievement.data->concernedVariable == variable) achievement.value = value;
    }
    Check();
}

// Changes the achievements' copies but not the record, so the next `Load` sets the record's
// counters over them.
void Achievements::AddToValue(const std::string& variable, int value) {
    for (Achievement& achievement : achievements) {
        if (achievement.data->concernedVariable == variable)
            achievement.value = AddCapped(achievement.value, value);
    }
    Check();
}

void Achievements::Check() {
    for (Achievement& achievement : achievements) achievement.Check();
}

Achievement* Achievements::GetAchievementByIndex(int index) {
    return index >= 0 && index < std::ssize(achievements) ? &achievements[index] : nullptr;
}

Achievement* Achievements::GetAchievementByName(const std::string& name) {
    const auto found = std::ranges::find(achievements, name, [](const Achievement& one) {
        // Keeps what follows the last slash, so "Goals/First" is found as "First". Without a
        // slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, and the whole name is
        // kept.
        return one.data->name.substr(one.data->name.rfind('/') + 1);
    });
    return found == achievements.end() ? nullptr : &*found;
}

Achievement* Achievements::GetAchievementOfSkin(int skinId) {
    // A skin whose index lies outside the list, such as -1, gives null.
    return GetAchievementByIndex(Library::instance->skins.at(skinId).achievementIndex);
}

void Achievements::Subscribe() {
    Coins::onChanged->Add(this, &Achievements::CountCoins);
    Pack::instance->onRunnerKilled.Add(this, &Achievements::CountKill);
    Level::instance->completed.Add(this, [this] { SetValue("level", Save::data->level); });
    Score::instance->onComboDone.Add(this, &Achievements::CountCombo);
    Save::onStoring->Add(this, &Achievements::AddUncounted);
}

void Achievements::CountCoins(int change) {
    // Spending does not lower the lifetime total: gaining 50 and then paying 30 adds 50.
    if (change <= 0) return;
    Save::data->total = AddCapped(Save::data->total, change);
    SetValue("coins", Save::data->total);
}

void Achievements::CountKill() {
    ++countedKills;
    Save::data->kills = AddCapped(Save::data->kills, 1);
    SetValue("kills", Save::data->kills);
}

void Achievements::CountCombo(int combo) {
    // Equalling the best combo changes nothing; only a longer one is stored.
    if (combo <= Save::data->maxCombo) return;
    Save::data->maxCombo = combo;
    SetValue("combo", combo);
}

void Achievements::AddUncounted(Data& record) const {
    // Adds the kills announced but not yet counted here: 12 announced and 11 counted add 1.
    // `countedKills` stays as it is, since `CountKill` will still run for that kill.
    record.kills = AddCapped(record.kills, Pack::instance->announcedKills - countedKills);
    // A combo still running counts with its present length, as `onComboDone` has not yet reported
    // it.
    record.maxCombo = std::max(record.maxCombo, Score::instance->combo);
}

}  // namespace Tollan
