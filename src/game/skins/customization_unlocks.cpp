/*
 * Turns won skins into owned ones and announces them. TryUnlock receives a win: during play it
 * only queues the id on the pile, otherwise it counts the win and either confirms the unlock or
 * pulses the cell. Present shows the popup and then calls SystemUnlock, which writes the save,
 * repaints the cell and stores. AddUnrevealedWins puts wins that have not been shown yet into a
 * record handed to it.
 */
#include "game/skins/customization.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/contains.h"
#include "game/achievements/achievement.h"
#include "game/achievements/achievements.h"
#include "game/catalogue/library.h"
#include "game/common/draw_one.h"
#include "game/course/level.h"
#include "game/feedback/sound_manager.h"
#include "game/save/counting.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"
#include "game/skins/item_button.h"
#include "mobile/analytics/zor_analytics.h"

namespace Tollan {
namespace {

using Orvane::MobileToolkit::Analytics::ZorAnalytics;

constexpr float PILE_DELAY = 5.0f;  // Leaves the end of the level its own moment first.

const Skin& SkinAt(int id) {
    return Library::instance->skins.at(id);
}

}  // namespace

std::vector<int> Customization::GetSkinList(UnlockMethod type) {
    std::vector<int> ids;
    for (int id = 0; id < std::ssize(Library::instance->skins); ++id) {
        const Skin& skin = SkinAt(id);
        // A skin's id is its index in the library, so reordering that list would change what saved
        // ids refer to.
        if (skin.available && skin.unlockMethod == type && !Contains(Save::data->skins, id))
            ids.push_back(id);
    }
    return ids;
}

int Customization::GetImplementedSkinCount() {
    return static_cast<int>(std::ranges::count_if(Library::instance->skins, &Skin::available));
}

SkinUnlockProgression& Customization::GetSkinUnlockProgression(int id) {
    return Save::data->ProgressOf(id);
}

UnlockAssetProfile Customization::CreateSkinUnlockAssetProfile(int index) {
    // Present builds this before SystemUnlock adds the skin, hence the + 1: with 4 owned of 30,
    // the popup reads 5/30.
    UnlockAssetProfile profile{
        .title = "NEW SKIN!",
        .progression = fmt::format("{}/{}", Save::data->skins.size() + 1, Library::instance->skins.size()),
        .image = SkinAt(index).sprite,
        .button = "Equip",
    };
    if (const Achievement* achievement = Achievements::instance->GetAchievementOfSkin(index)) {
        profile.up = achievement->data->text;
        profile.middle = fmt::format("{0} / {0}", achievement->data->activationValue);
        profile.down = "Completed";
    }
    return profile;
}

void Customization::UnlockMysteryBoxSkin() {
    if (!instance) return;  // The cheat menu offers this in any scene.
    const std::vector<int> candidates = GetSkinList(UnlockMethod::REWARDED);
    if (!candidates.empty()) instance->TryUnlock(DrawOne(candidates));
}

void Customization::TryUnlock(int skinIndex) {
    if (Level::instance->playing) {
        AddOnce(pile, skinIndex);
    } else if (CountWin(Save::data.Get(), skinIndex)) {
        ConfirmUnlock(skinIndex);
    } else {
        if (const Ref<ItemButton> item = GetItemByIndex(skinIndex)) item->ShowPartialWin();
        SoundManager::PlaySound(Sound::Roll);
    }
}

void Customization::SystemUnlock(int id) {
    AddOnce(Save::data->skins, id);
    if (const Ref<ItemButton> item = GetItemByIndex(id)) item->Unlock();
    ShowOwnedCount();
    ZorAnalytics::LogEvent("skin_unlock");
    Save::Store();
}

// Goes straight to SystemUnlock, so skins granted here get no popup and no win count.
void Customization::GrantEarnedSkins() {
    for (const Ref<ItemButton>& item : items) {
        const Achievement* achievement = Achievements::instance->GetAchievementOfSkin(item->id);
        if (achievement && achievement->unlocked && !Contains(Save::data->skins, item->id))
            SystemUnlock(item->id);
    }
}

// Works on the record passed in, so AddUnrevealedWins can count without going through Save::data.
// With 3 wins needed, the calls leave 1, 2 and 3 and only the third returns true. A skin needing
// one win or fewer leaves no progress behind.
bool Customization::CountWin(Data& record, int skinIndex) {
    const int needed = SkinAt(skinIndex).lootCountToUnlock;
    if (needed <= 1) return true;
    int& wins = record.ProgressOf(skinIndex).progression;
    wins = AddCapped(wins, 1);
    return wins >= needed;
}

void Customization::Present(int skinIndex, float delay) {
    if (Contains(Save::data->skins, skinIndex)) return;
    Unlock& popup = *InterfaceManager::instance->unlock;
    popup.Trigger(CreateSkinUnlockAssetProfile(skinIndex), delay);
    // The click comes after this method has returned, so the id is captured by value.
    popup.clicked.Add(this, [this, skinIndex] { Select(skinIndex); });
    SystemUnlock(skinIndex);
}

void Customization::PresentPile() {
    // The pile is emptied before the first popup, so anything queued meanwhile goes into a fresh
    // list and cannot disturb this loop.
    for (const int id : std::exchange(pile, {})) Present(id, PILE_DELAY);
}

void Customization::AddUnrevealedWins(Data& record) const {
    for (const int id : pile) AddOnce(record.skins, id);
    // CountWin raises the progress in the record even when the skin is not won yet, so a second
    // call on the same record would count the win twice.
    if (skinToUnlock && CountWin(record, *skinToUnlock)) AddOnce(record.skins, *skinToUnlock);
}

}  // namespace Tollan
