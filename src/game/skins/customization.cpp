/*
 * Fills the skins panel with cells, moves between its pages and equips skins. Load sorts the
 * available skins into pages, and Tab then shows one page with its draw buttons if something is
 * left to win there. A skin's id is its position in the library, and an unlock method's value is
 * the position of its tab, so the order of both lists matters. The saved record decides which skin
 * is equipped, and the cells are updated to match. Start connects the panel to coins, level and
 * saving.
 */
#include "game/skins/customization.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "foundation/cheats/cheat_attributes.h"
#include "foundation/extensions/transform_extensions.h"
#include "game/catalogue/library.h"
#include "game/common/raise_once.h"
#include "game/course/level.h"
#include "game/crowd/pack.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/save/coins.h"
#include "game/save/save.h"
#include "game/skins/item_button.h"
#include "mobile/analytics/zor_analytics.h"

namespace Tollan {

using Orvane::MobileToolkit::Analytics::ZorAnalytics;

void SkinTab::Reflect(Type<SkinTab>& type) {
    type.Field("grid", &SkinTab::grid);
    type.Field("buttons", &SkinTab::buttons);
    type.Field("name", &SkinTab::name);
    type.Field("subname", &SkinTab::subname);
    type.Field("headerBackgroundSprite", &SkinTab::headerBackgroundSprite);
    type.Field("headerShadowColor", &SkinTab::headerShadowColor);
}

void Customization::Reflect(Type<Customization>& type) {
    type.Base<SlidingPanel>();
    type.Field("skinButtonTemplate", &Customization::skinButtonTemplate);
    type.Field("tabs", &Customization::tabs);
    type.Field("pointCounter", &Customization::pointCounter);
    type.Field("buttonLeft", &Customization::buttonLeft);
    type.Field("buttonRight", &Customization::buttonRight);
    type.Field("unlockButtonText", &Customization::unlockButtonText);
    type.Field("progressionTexts", &Customization::progressionTexts);
    type.Field("stepCost", &Customization::stepCost);
    type.Field("maxCost", &Customization::maxCost);
    type.Field("rollCount", &Customization::rollCount);
    type.Field("minTimeBetween", &Customization::minTimeBetween);
    type.Field("stepTimeBetween", &Customization::stepTimeBetween);
    type.Field("shadow", &Customization::shadow);
    type.Field("header", &Customization::header);
    type.Field("tapTitleText", &Customization::tapTitleText);
    type.Field("tapSubtitleText", &Customization::tapSubtitleText);
    type.Field("minCost", &Customization::minCost);
    type.Field("delayBeforeShowingUnlocks", &Customization::delayBeforeShowingUnlocks);
    type.State("items", &Customization::items);
    type.State("tab", &Customization::tab);
    type.State("hinted", &Customization::hinted);
    type.State("pile", &Customization::pile);
    type.State("rolling", &Customization::rolling);
    type.State("skinInRollPool", &Customization::skinInRollPool);
    type.State("skinToUnlock", &Customization::skinToUnlock);

    type.Method("Show", &Customization::Show);
    type.Method("Hide", &Customization::Hide);
    type.Method("Tab", &Customization::Tab);
    type.Method("NextTab", &Customization::NextTab);
    type.Method("PreviousTab", &Customization::PreviousTab);
    type.Method("Select", &Customization::Select);
    type.Method("Roll", &Customization::Roll);
    type.Method("RequestRewardedSkinRoll", &Customization::RequestRewardedSkinRoll);
    type.Method("RewardSkinReward", &Customization::RewardSkinReward);
    type.Method("Loot", &Customization::Loot);
    type.Method("CheckIfCanBuy", &Customization::CheckIfCanBuy);
    type.Method("GetRewardedCoins", &Customization::GetRewardedCoins);
    type.Method("GetRewardMultiplicator", &Customization::GetRewardMultiplicator);
    type.Method("RewardCoins", &Customization::RewardCoins);
    type.Method("RewardMultiplicator", &Customization::RewardMultiplicator);
    type.Method("TryUnlock", &Customization::TryUnlock);
    type.Method("ConfirmUnlock", &Customization::ConfirmUnlock);
    type.Method("SystemUnlock", &Customization::SystemUnlock);
    type.StaticMethod("GetSkinList", &Customization::GetSkinList);
    type.StaticMethod("CanUnlockMysteryBoxSkin", &Customization::CanUnlockMysteryBoxSkin);
    type.StaticMethod("UnlockMysteryBoxSkin", &Customization::UnlockMysteryBoxSkin)
        .Mark(Orvane::DebugTools::CheatAttribute());
}

// Cells from an earlier call are cleared first, so it can run again. The list of items is emptied
// along with them, since it refers to those cells.
void Customization::Load() {
    unlockButtonText->SetText(std::to_string(Save::data->unlockCost));
    for (const SkinTab& page : tabs) Orvane::TransformExtensions::ClearChildren(page.grid->GetTransform());
    items.clear();

    const std::vector<Skin>& skins = Library::instance->skins;
    // Ids count unavailable skins too, so they do not match positions in items. If skin 1 is
    // unavailable while 0 and 2 are not, items[1] holds skin 2.
    for (int id = 0; id < std::ssize(skins); ++id) {
        if (!skins[id].available) continue;
        if (skins[id].lootCountToUnlock > 1) GetSkinUnlockProgression(id);
        // The lookup is checked: a method without a tab throws here.
        const SkinTab& page = tabs.at(static_cast<int>(skins[id].unlockMethod));
        items.push_back(
            Instantiate(skinButtonTemplate, page.grid->GetTransform())->GetComponent<ItemButton>());
        items.back()->Load(id);
    }
    // The equipped skin has no cell if it is not available, and then nothing is selected.
    if (const Ref<ItemButton> equipped = GetItemByIndex(Save::data->skin)) equipped->Select();
    ShowOwnedCount();
}

void Customization::Show() {
    SlideUp();
    // Opens on the first page, whichever one was left open.
    Tab(0);
    RaiseOnce(shown);
    ZorAnalytics::LogEvent("open_skins");
}

void Customization::Hide() {
    // The return to the menu depends on the result of the slide, so a refused one does not trigger
    // it.
    if (SlideDown(hidden)) GameManager::instance->InMenu();
}

// Hides each page's buttons before deciding whether the chosen page gets its own back.
void Customization::Tab(int id) {
    for (int page = 0; page < std::ssize(tabs); ++page) {
        tabs[page].grid->GetObject().SetActive(page == id);
        ShowTabButtons(page, false);
    }
    // An id out of range leaves all pages hidden, while the current tab, the dots and the arrows
    // keep their state.
    if (id < 0 || id >= std::ssize(tabs)) return;

    const auto method = static_cast<UnlockMethod>(id);
    if (!GetSkinList(method).empty()) {
        ShowTabButtons(id, true);
    } else if (method != UnlockMethod::ACHIEVEMENT) {
        // Raised on each visit to a page with nothing left, not just the first time. The
        // achievement page is left out, here and in the listener that Start adds.
        onAllSkinUnlocked.Raise(method);
    }

    GetTransform().SetAsLastSibling();
    tab = id;
    for (int dot = 0; dot < std::ssize(pointCounter); ++dot) pointCounter[dot]->SetActive(dot == id);
    // The arrows stop at the ends, although NextTab and PreviousTab wrap around.
    buttonLeft->SetActive(id > 0);
    buttonRight->SetActive(id + 1 < std::ssize(tabs));
}

void Customization::NextTab() {
    // After the last page comes the first: with four tabs, 3 leads to 0 and 1 leads to 2.
    Tab(tab + 1 < std::ssize(tabs) ? tab + 1 : 0);
    SoundManager::PlaySound(Sound::ScrollButton);
    ZorAnalytics::LogEvent("swipe_skin");
}

void Customization::PreviousTab() {
    // Stepping back from the first page gives the last: with four tabs, 0 becomes 4 - 1 = 3, while
    // 2 becomes 1.
    Tab((tab > 0 ? tab : static_cast<int>(tabs.size())) - 1);
    SoundManager::PlaySound(Sound::ScrollButton);
}

void Customization::Select(int id) {
    if (rolling) return;
    // Checked before anything changes, so a bad id leaves the equipped skin as it was.
    if (id < 0 || id >= std::ssize(Library::instance->skins))
        throw std::out_of_range(fmt::format("there is no skin {}", id));
    // Unselecting comes first, so that choosing the skin already worn leaves its cell selected.
    // Either cell may be missing, as the record can name a skin without one.
    if (const Ref<ItemButton> former = GetItemByIndex(Save::data->skin)) former->Unselect();
    if (const Ref<ItemButton> chosen = GetItemByIndex(id)) chosen->Select();
    // The record keeps a position in the library, so reordering the library would change which
    // skin a player wears.
    Save::data->skin = id;
    Pack::instance->SetMaterial();
}

Ref<ItemButton> Customization::GetItemByIndex(int skinIndex) const {
    // Searches by id because positions in items skip the unavailable skins. Without a match the
    // result is an empty reference, which callers have to test unless they know the skin has a
    // cell.
    const auto found = std::ranges::find(items, skinIndex, [](const auto& item) { return item->id; });
    return found == items.end() ? Ref<ItemButton>() : *found;
}

// Each change of coins checks again whether a draw is affordable, and the end of a level brings up
// the wins held back during play.
void Customization::Start() {
    Coins::onChanged->Add(this, &Customization::CheckIfCanBuy);
    Level::instance->ended.Add(this, &Customization::PresentPile);
    Save::onStoring->Add(this, &Customization::AddUnrevealedWins);
    onAllSkinUnlocked.Add(this, [this](UnlockMethod method) {
        // Hides the draw buttons of a method as soon as it is reported exhausted, even if its page
        // is open at the time.
        if (method != UnlockMethod::ACHIEVEMENT) ShowTabButtons(static_cast<int>(method), false);
    });
}

void Customization::ShowTabButtons(int id, bool visible) {
    for (const Ref<SceneObject>& button : tabs.at(id).buttons) button->SetActive(visible);
}

void Customization::ShowOwnedCount() {
    // Reads as owned out of implemented, such as 3/20.
    const std::string count = fmt::format("{}/{}", Save::data->skins.size(), GetImplementedSkinCount());
    for (const Ref<Label>& label : progressionTexts) label->SetText(count);
}

}  // namespace Tollan
