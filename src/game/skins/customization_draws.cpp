/*
 * Takes a draw from the player's request to the unlocked skin, and handles the videos that pay for
 * draws or coins. Roll and the video's answer lead to Loot, which settles an earlier draw, charges
 * for a coin draw and picks the winner. The winner is fixed before the highlights start, so the
 * roll that Update drives is only for show. RevealWinner then hands the winner to TryUnlock, at
 * the end of the roll or sooner if another draw begins.
 */
#include "game/skins/customization.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/common/draw_one.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/ad_requests.h"
#include "game/flow/game_manager.h"
#include "game/save/coins.h"
#include "game/save/counting.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"
#include "game/screens/popups/banner_message.h"
#include "game/skins/item_button.h"
#include "game/skins/mystery_box.h"

namespace Tollan {
namespace {

constexpr float REVEAL_DELAY = 0.5f;
constexpr const char* NOTHING_LEFT = "You got all the skins!";

void Announce(const std::string& message) {
    InterfaceManager::instance->bannerMessage->Message(message, 2.0f);
}

}  // namespace

void Customization::Roll(int methodIndex) {
    // A winner still waiting for its reveal blocks further requests, so repeated taps cannot start
    // a second draw.
    if (skinToUnlock) return;
    const auto method = static_cast<UnlockMethod>(methodIndex);
    if (GetSkinList(method).empty()) {
        Announce(NOTHING_LEFT);
    } else if (method == UnlockMethod::REWARDED) {
        RequestRewardedSkinRoll();
    } else if (method == UnlockMethod::COINS) {
        BuyDraw();
    }
    SoundManager::PlaySound(Sound::VideoRewardButton);
}

void Customization::RequestRewardedSkinRoll() {
    // Checked here as well as in Roll, because this can be called directly, and no video should be
    // watched for nothing.
    if (GetSkinList(UnlockMethod::REWARDED).empty()) {
        Announce(NOTHING_LEFT);
        onAllSkinUnlocked.Raise(UnlockMethod::REWARDED);
    } else {
        AdRequests::ShowVideo("unlock_skin_reward", this, &Customization::RewardSkinReward);
    }
    SoundManager::PlaySound(Sound::VideoRewardButton);
}

void Customization::RewardSkinReward(bool completed) {
    // Each request registers its callback anew, so it is dropped whether or not the video was
    // completed.
    AdRequests::Forget(this, &Customization::RewardSkinReward);
    if (!completed) return Announce(MysteryBox::BANNER_MESSAGE_AD_FAIL);
    Loot(UnlockMethod::REWARDED);
}

void Customization::Loot(UnlockMethod type) {
    if (type != UnlockMethod::COINS && type != UnlockMethod::REWARDED) return;
    // Has to come before UnlockRandom, which would overwrite the waiting winner, and before the
    // list of candidates is made.
    RevealWinner();  // An earlier draw has been paid for too.

    if (type == UnlockMethod::COINS) {
        int& price = Save::data->unlockCost;
        // Charges the old price; the raise below counts for the next draw.
        Coins::Spend(price);
        // With the default step and cap, 1000 becomes 1500, and 2800 stops at 3000.
        price = std::min(AddCapped(price, stepCost), maxCost);
        unlockButtonText->SetText(std::to_string(price));
    }
    UnlockRandom(GetSkinList(type));
    // Stored after the charge and the pick, so both are in place when the record is written.
    GameManager::instance->PrepareSaveAndStore();
}

void Customization::CheckIfCanBuy() {
    if (Save::data->unlockCost < Save::data->coins && !GetSkinList(UnlockMethod::COINS).empty())
        hinted = true;
}

void Customization::GetRewardedCoins() {
    AdRequests::ShowVideo("reward_coin", this, &Customization::RewardCoins);
}

void Customization::RewardCoins(bool completed) {
    AdRequests::Forget(this, &Customization::RewardCoins);
    if (!completed) return InterfaceManager::instance->ReportVideoError();
    Coins::Gain(VIDEO_COINS);
    GameManager::instance->PrepareSaveAndStore();
}

void Customization::GetRewardMultiplicator() {
    AdRequests::ShowVideo("reward_multiplicator", this, &Customization::RewardMultiplicator);
}

void Customization::RewardMultiplicator(bool completed) {
    AdRequests::Forget(this, &Customization::RewardMultiplicator);
    if (!completed) return InterfaceManager::instance->ReportVideoError();
    InterfaceManager::instance->GetRewardMultiplicator();
}

void Customization::Update() {
    if (!rolling) return;
    if (rollTimer >= 0.0f) {
        rollTimer -= Time::Delta();
    } else {
        TickRoll();
    }
}

void Customization::BuyDraw() {
    // Loot does not ask whether the player can pay, so the test has to be made here.
    if (!Coins::Enough(Save::data->unlockCost)) return Announce("Not enough coins!");
    Loot(UnlockMethod::COINS);
    if (GetSkinList(UnlockMethod::COINS).empty()) onAllSkinUnlocked.Raise(UnlockMethod::COINS);
    CheckIfCanBuy();
}

void Customization::UnlockRandom(std::vector<int> candidates) {
    if (candidates.empty()) return;
    // A lone candidate leaves nothing to roll between, so it gets its win at once.
    if (candidates.size() == 1) return TryUnlock(candidates.front());

    // Drawn before the list is moved into the pool, since a moved-from list can no longer be
    // relied on.
    skinToUnlock = DrawOne(candidates);
    skinInRollPool = std::move(candidates);
    rolling = true;
    rollTimer = minTimeBetween;
    rollCounter = 0;
}

void Customization::TickRoll() {
    for (const Ref<ItemButton>& item : items) item->Refresh();
    // With a rollCount of 15, ticks 1 to 15 highlight random candidates and tick 16 lands on the
    // winner.
    rolling = ++rollCounter <= rollCount;
    GetItemByIndex(rolling ? DrawOne(skinInRollPool) : skinToUnlock.value())->Highlight();
    if (rolling) {
        // More candidates make a slower roll: by default, four of them wait 0.05 + 0.05 * 4 = 0.25
        // seconds.
        rollTimer = minTimeBetween + stepTimeBetween * static_cast<float>(skinInRollPool.size());
        SoundManager::PlaySound(Sound::Roll);
    } else {
        reveal = StartRoutine(RevealWinnerSoon());
    }
}

Routine Customization::RevealWinnerSoon() {
    co_await Seconds(REVEAL_DELAY);
    RevealWinner();
}

void Customization::RevealWinner() {
    // Stops a reveal still waiting from an earlier draw, which would otherwise cut the next roll
    // short.
    reveal.Stop();
    rolling = false;
    // The winner is taken out before it is unlocked, so a second call finds nothing and the win
    // counts once.
    if (const std::optional<int> winner = std::exchange(skinToUnlock, std::nullopt)) TryUnlock(*winner);
}

}  // namespace Tollan
