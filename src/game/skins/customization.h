#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/shadow.h"
#include "game/catalogue/skin.h"
#include "game/save/data.h"
#include "game/screens/popups/unlock.h"
#include "game/screens/sliding_panel.h"
#include "game/tollan.h"

namespace Tollan {

class ItemButton;

/// One page of the skins panel.
struct SkinTab {
    static void Reflect(Type<SkinTab>& type);

    Ref<GridLayout> grid;
    std::vector<Ref<SceneObject>> buttons;  ///< Shown with the page while it has a skin left to win.

    // For the designer; the code does not read them.
    std::string name;
    std::string subname;
    std::shared_ptr<Sprite> headerBackgroundSprite;
    Color headerShadowColor;
};

/// The skins panel, and the ways in which skins are won.
class Customization : public SlidingPanel {
public:
    static constexpr int VIDEO_COINS = 200;

    static void Reflect(Type<Customization>& type);

    // The panel.
    /// Builds the cells. The record and the achievements must be loaded.
    void Load();
    void Show();
    void Hide();
    void Tab(int id);
    void NextTab();
    void PreviousTab();
    /// Equips a skin, unless a roll is under way.
    void Select(int id);
    /// False for a skin that is not available.
    Ref<ItemButton> GetItemByIndex(int skinIndex) const;

    // Draws and videos, in customization_draws.cpp.
    /// A draw as the player asks for it, by the value of its `UnlockMethod`.
    void Roll(int methodIndex);
    void RequestRewardedSkinRoll();
    void RewardSkinReward(bool completed);
    /// Pays for a draw, without asking whether the player can, and makes it.
    void Loot(UnlockMethod type);
    void CheckIfCanBuy();
    void GetRewardedCoins();
    void RewardCoins(bool completed);
    void GetRewardMultiplicator();
    void RewardMultiplicator(bool completed);

    // Unlocking, in customization_unlocks.cpp.
    /// The ids of the skins that can still be won in that way.
    static std::vector<int> GetSkinList(UnlockMethod type);
    static int GetImplementedSkinCount();
    static SkinUnlockProgression& GetSkinUnlockProgression(int id);
    static UnlockAssetProfile CreateSkinUnlockAssetProfile(int index);
    static bool CanUnlockMysteryBoxSkin() { return !GetSkinList(UnlockMethod::REWARDED).empty(); }
    static void UnlockMysteryBoxSkin();
    /// One win for a skin. During play it is held back until the level ends.
    void TryUnlock(int skinIndex);
    /// Unlocks it with the popup.
    void ConfirmUnlock(int skinIndex) { Present(skinIndex, 0.0f); }
    /// Unlocks it without a word, and stores the record.
    void SystemUnlock(int id);
    /// Unlocks each skin whose achievement is complete.
    void GrantEarnedSkins();

    static inline ClassWide<Ref<Customization>> instance;

    Ref<SceneObject> skinButtonTemplate;         ///< Carries an `ItemButton`.
    std::vector<SkinTab> tabs;                   ///< One for each `UnlockMethod`, in order.
    std::vector<Ref<SceneObject>> pointCounter;  ///< A dot for each tab.
    Ref<SceneObject> buttonLeft;
    Ref<SceneObject> buttonRight;
    Ref<Label> unlockButtonText;  ///< The price of a coin draw.
    std::vector<Ref<Label>> progressionTexts;

    int stepCost = 500;  ///< What each coin draw adds to the price.
    int maxCost = 3000;
    int rollCount = 15;             ///< The highlights before the winner's.
    float minTimeBetween = 0.05f;   ///< Seconds between highlights.
    float stepTimeBetween = 0.05f;  ///< More for each candidate.

    // For the designer; the code does not read them.
    Ref<Shadow> shadow;
    Ref<Image> header;
    Ref<Label> tapTitleText;
    Ref<Label> tapSubtitleText;
    int minCost = 500;
    float delayBeforeShowingUnlocks = 5.0f;

    int tab = 0;
    bool hinted = false;  ///< The player has been able to afford a coin draw.
    bool rolling = false;

    // These two forget their listeners when raised.
    Event<> shown;
    Event<> hidden;
    Event<UnlockMethod> onAllSkinUnlocked;
    Event<UnlockMethod> onSkinUnlock;

private:
    /// Counts a win in that record, and tells whether the skin has all that it needs.
    static bool CountWin(Data& record, int skinIndex);

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void ShowTabButtons(int id, bool visible);
    void ShowOwnedCount();

    void BuyDraw();
    void UnlockRandom(std::vector<int> candidates);
    void TickRoll();
    Routine RevealWinnerSoon();
    void RevealWinner();

    void Present(int skinIndex, float delay);
    void PresentPile();
    void AddUnrevealedWins(Data& record) const;

    std::vector<Ref<ItemButton>> items;
    std::vector<int> pile;  ///< The skins won during play.

    std::vector<int> skinInRollPool;
    std::optional<int> skinToUnlock;  ///< From the payment until the winner gets its win.
    float rollTimer = 0.0f;
    int rollCounter = 0;
    RoutineHandle reveal;
};

}  // namespace Tollan
