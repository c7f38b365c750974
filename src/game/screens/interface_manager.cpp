/*
 * Connects the buttons and rewarded videos of the screens to the game, keeps the balance labels
 * current, and pays out the gauge and the triple reward. Start makes the links: a balance change
 * refreshes the labels, a state change runs the layouts, and a finished video calls the reward
 * bound to its button. Start and the button handlers use GameManager::instance directly, so it
 * must exist before them, as must Traps::instance. The gauge rises by one rule in two places: in
 * the live record when the win screen raises it, and in a record being stored while gaugeOwed is
 * set.
 */
#include "game/screens/interface_manager.h"

#include <fmt/format.h>

#include "engine/ui/shadow.h"
#include "game/achievements/collection_interface.h"
#include "game/course/level.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/save/coins.h"
#include "game/save/counting.h"
#include "game/save/data.h"
#include "game/save/save.h"
#include "game/screens/popups/banner_message.h"
#include "game/screens/popups/celebration.h"
#include "game/screens/popups/continue_timer.h"
#include "game/screens/popups/unlock.h"
#include "game/screens/widgets/image_lerp_color.h"
#include "game/screens/widgets/size_animation.h"
#include "game/skins/customization.h"
#include "game/skins/mystery_box.h"
#include "game/traps/traps.h"
#include "mobile/consent/gdpr.h"
#include "mobile/widgets/rewarded_ad_button.h"

namespace Tollan {
namespace {

// Adds one step and holds the gauge between zero and FULL_GAUGE, both ends included. The upper end
// must be met exactly, because CheckUnlockMysteryBox tests for equality: from 5 below full, a step
// of 20 lands on FULL_GAUGE and not 15 past it. It works on whichever record it is given, so the
// live data and a record on its way to storage follow the same rule.
void RaiseGauge(Data& record) {
    int& gauge = record.m_MysteryBoxPercentage;
    gauge = Clamp(AddCapped(gauge, GameManager::instance->GetMysteryBoxProgression()), 0, Data::FULL_GAUGE);
}

}  // namespace

// The strings are the names the members are registered under, spelling included. Renaming a member
// here does not rename its string, and changing a string breaks whatever looks the member up by
// it.
void InterfaceManager::Reflect(Type<InterfaceManager>& type) {
    type.Field("CNV_MENU", &InterfaceManager::CNV_MENU);
    type.Field("CNV_INGAME", &InterfaceManager::CNV_INGAME);
    type.Field("CNV_COINS", &InterfaceManager::CNV_COINS);
    type.Field("CNV_WIN", &InterfaceManager::CNV_WIN);
    type.Field("CNV_LOOSE", &InterfaceManager::CNV_LOOSE);
    type.Field("CNV_MYSTERYBOX", &InterfaceManager::CNV_MYSTERYBOX);
    type.Field("CNV_LEVEL", &InterfaceManager::CNV_LEVEL);
    type.Field("CNV_SETTINGS", &InterfaceManager::CNV_SETTINGS);
    type.Field("CNV_ProgressingBar", &InterfaceManager::CNV_ProgressingBar);
    type.Field("CNV_RunnerProgressingBar", &InterfaceManager::CNV_RunnerProgressingBar);

    type.Field("BTN_ActivateTraps", &InterfaceManager::BTN_ActivateTraps);
    type.Field("BTN_GetRewardMultiplicator", &InterfaceManager::BTN_GetRewardMultiplicator);
    type.Field("BTN_RewardTrap", &InterfaceManager::BTN_RewardTrap);
    type.Field("BTN_MysteryBox", &InterfaceManager::BTN_MysteryBox);
    type.Field("BTN_SkinCoinReward", &InterfaceManager::BTN_SkinCoinReward);
    type.Field("availableColor", &InterfaceManager::availableColor);
    type.Field("availableColorShadow", &InterfaceManager::availableColorShadow);
    type.Field("unavailableColor", &InterfaceManager::unavailableColor);
    type.Field("unavailableColorShadow", &InterfaceManager::unavailableColorShadow);

    type.Field("customization", &InterfaceManager::customization);
    type.Field("collectionInterface", &InterfaceManager::collectionInterface);
    type.Field("unlock", &InterfaceManager::unlock);
    type.Field("bannerMessage", &InterfaceManager::bannerMessage);
    type.Field("rewarded", &InterfaceManager::rewarded);
    type.Field("celebration", &InterfaceManager::celebration);
    type.Field("celebrationHolder", &InterfaceManager::celebrationHolder);
    type.Field("celebrationAnimation", &InterfaceManager::celebrationAnimation);
    type.Field("celebrationText", &InterfaceManager::celebrationText);

    type.Field("levelNbrText", &InterfaceManager::levelNbrText);
    type.Field("staticCoinsTexts", &InterfaceManager::staticCoinsTexts);
    type.Field("coinsLevelObject", &InterfaceManager::coinsLevelObject);
    type.Field("coinsLevelText", &InterfaceManager::coinsLevelText);
    type.Field("coinsOverallText", &InterfaceManager::coinsOverallText);
    type.Field("coinsOverallImage", &InterfaceManager::coinsOverallImage);
    type.Field("coinsParticle", &InterfaceManager::coinsParticle);
    type.Field("collectButton", &InterfaceManager::collectButton);
    type.Field("TXT_Reward", &InterfaceManager::TXT_Reward);

    type.Field("messageHolder", &InterfaceManager::messageHolder);
    type.Field("messageText", &InterfaceManager::messageText);
    type.Field("handHolder", &InterfaceManager::handHolder);
    type.Field("handRectTranform", &InterfaceManager::handRectTranform);
    type.Field("handSizeAnimation", &InterfaceManager::handSizeAnimation);
    type.Field("filterHolder", &InterfaceManager::filterHolder);
    type.Field("filterImageLerpColor", &InterfaceManager::filterImageLerpColor);
    type.Field("crackCamera", &InterfaceManager::crackCamera);
    type.Field("animationTransition", &InterfaceManager::animationTransition);
    type.Field("notConnectedToaster", &InterfaceManager::notConnectedToaster);
    type.Field("hintTemplate", &InterfaceManager::hintTemplate);
    type.Field("fadingText", &InterfaceManager::fadingText);

    type.Method("Load", &InterfaceManager::Load);
    type.Method("Open", &InterfaceManager::Open);
    type.Method("SetActiveAfter", &InterfaceManager::SetActiveAfter);
    type.Method("InitializeLevelProgressionManager", &InterfaceManager::InitializeLevelProgressionManager);
    type.Method("Play", &InterfaceManager::Play);
    type.Method("OpenSettings", &InterfaceManager::OpenSettings);
    type.Method("CloseSettings", &InterfaceManager::CloseSettings);
    type.Method("OpenSkin", &InterfaceManager::OpenSkin);
    type.Method("ShowGDPR", &InterfaceManager::ShowGDPR);
    type.Method("MaybeContinue", &InterfaceManager::MaybeContinue);
    type.Method("RequestRestart", &InterfaceManager::RequestRestart);
    type.Method("RequestNext", &InterfaceManager::RequestNext);
    type.Method("CheckUnlockMysteryBox", &InterfaceManager::CheckUnlockMysteryBox);
    type.Method("GetRewardMultiplicator", &InterfaceManager::GetRewardMultiplicator);
    type.Method("CoinGainButton", &InterfaceManager::CoinGainButton);
    type.Method("IncreaseMysteryBoxPercentage", &InterfaceManager::IncreaseMysteryBoxPercentage);
    type.Method("Message", &InterfaceManager::Message);
    type.Method("Hand", &InterfaceManager::Hand);
    type.Method("Highlight", &InterfaceManager::Highlight);
    type.Method("Unhighlight", &InterfaceManager::Unhighlight);
    type.Method("HideAll", &InterfaceManager::HideAll);
    type.Method("NotConnectedToaster", &InterfaceManager::NotConnectedToaster);
    // FadingUpText has two overloads, so its bare address would be ambiguous here. The lambda
    // picks the one that takes just the text.
    type.Method(
        "FadingUpText", +[](InterfaceManager& self, std::string t) { self.FadingUpText(t); });
    type.Method("Hint", &InterfaceManager::Hint);
    type.Method("PlayTransition", &InterfaceManager::PlayTransition);
    type.Method("Celebration", &InterfaceManager::Celebration);
}

void InterfaceManager::Play() {
    GameManager::instance->Play();
}

void InterfaceManager::OpenSettings() {
    GameManager::instance->Settings();
}

void InterfaceManager::CloseSettings() {
    // The panel can still be pressed as it leaves, and by then the state before is no longer the one behind
    // it.
    if (GameManager::instance->state != State::SETTINGS) return;
    GameManager::instance->ReturnPreviousState();
    CNV_SETTINGS->GetComponent<Animation>()->Play("A_Disappear_Settings");
}

void InterfaceManager::OpenSkin() {
    GameManager::instance->SkinMenu();
}

void InterfaceManager::ShowGDPR() {
    Orvane::MobileToolkit::GDPR::ChangeGDPRSettings();
}

void InterfaceManager::RequestRestart() {
    GameManager::instance->RequestRestart();
}

void InterfaceManager::RequestNext() {
    GameManager::instance->RequestNext();
}

void InterfaceManager::CheckUnlockMysteryBox() {
    if (Save::data->m_MysteryBoxPercentage == Data::FULL_GAUGE) {
        // This branch does not request the next level. Going on from the box is left to what
        // OnUnlockMysteryBox starts.
        GameManager::instance->OnUnlockMysteryBox();
    } else {
        RequestNext();
    }
}

void InterfaceManager::MaybeContinue() {
    GameManager::instance->RewardContinue();
    // The offer has been taken, so its routine must not run on and act on an offer that no longer
    // stands.
    continueOffer.Stop();
    SoundManager::PlaySound(Sound::VideoRewardButton);
}

// The coins are read when the reward is claimed, not when Start binds the button, so the sum
// belongs to the level that is current at that moment.
void InterfaceManager::GetRewardMultiplicator() {
    CollectMultiplicatorCoins(Level::instance->coins);
}

void InterfaceManager::CoinGainButton(int value) {
    Coins::Gain(value);
}

// Settles the debt, then raises the live record. From here on AddOwedGauge adds nothing to a
// record being stored; with the flag left up, the next store would count the same step again.
void InterfaceManager::IncreaseMysteryBoxPercentage() {
    gaugeOwed = false;
    RaiseGauge(Save::data.Get());
}

// Called through Save::onStoring with the record on its way to storage. While the win screen still
// owes the gauge, the step goes into that record, so closing the game before the screen comes up
// does not lose it. The flag stays up, because the live gauge is still to be raised by
// IncreaseMysteryBoxPercentage.
void InterfaceManager::AddOwedGauge(Data& record) const {
    if (gaugeOwed) RaiseGauge(record);
}

void InterfaceManager::Awake() {
    instance = this;
    // The one-argument FadingUpText takes the position of this rect as the middle of the screen,
    // so it can't be called before Awake has run.
    canvas = GetRect();
}

void InterfaceManager::Start() {
    // The event reports later changes only, so the first balance has to be shown by hand.
    ShowBalance();
    Coins::onChanged->Add(this, &InterfaceManager::ShowBalance);
    Save::onStoring->Add(this, &InterfaceManager::AddOwedGauge);
    GameManager::instance->onStateChange.Add(this, &InterfaceManager::Load);

    // The button is up only between the selection of a trap and its use or release; both of those
    // endings hide it.
    Traps& traps = *Traps::instance;
    traps.onTrapUsed.Add(this, [this] { BTN_ActivateTraps->SetActive(false); });
    traps.onTrapUnused.Add(this, [this] { BTN_ActivateTraps->SetActive(false); });
    traps.onTrapSelected.Add(this, [this] { BTN_ActivateTraps->SetActive(true); });

    BindRewardedButton(BTN_GetRewardMultiplicator, "claimx3", [this] { GetRewardMultiplicator(); });
    BindRewardedButton(BTN_RewardTrap, "rewarded_continue", [this] { RewardCompletedTrap(); });
    // The box is looked up when the video ends, not here, so MysteryBox::instance need not be set
    // when Start runs.
    BindRewardedButton(BTN_MysteryBox, MysteryBox::REWARDED_PLACEMENT_ID,
                       [] { MysteryBox::instance->RewardedAdCallback(true); });
    BindRewardedButton(BTN_SkinCoinReward, "reward_coin", [this] { customization->RewardCoins(true); });
}

// Reads the wallet afresh and takes no amount, so one method serves both the first display and the
// change event.
void InterfaceManager::ShowBalance() {
    for (const Ref<Label>& label : staticCoinsTexts) label->SetText(std::to_string(Save::data->coins));
}

// Ties one button to its ad placement and its reward. The reward and the button reference are
// captured by value, since the listeners outlive this call. The placement is named last, so that a
// status change it may bring about already finds its listener.
template <class Reward>
void InterfaceManager::BindRewardedButton(const Ref<SceneObject>& button, const std::string& placement,
                                          Reward reward) {
    auto& video = *button->GetComponent<Orvane::UI::Widgets::RewardedAdButton>();
    video.OnRewardedAdStatusChanged.Add(this,
                                        [this, button](bool isReady) { ShowVideoStatus(*button, isReady); });
    video.OnRewardedAdCompleted.Add(this, [reward](bool isRewarded) {
        // A video can complete without earning anything, and then nothing is paid.
        if (isRewarded) reward();
    });
    video.SetPlacementName(placement);
}

// Recolours the button's first child, its face: the image may sit on the face or below it, but the
// shadow must be on the face itself. A button without that child breaks the lookup.
void InterfaceManager::ShowVideoStatus(const SceneObject& button, bool isReady) const {
    const Transform& face = button.GetTransform().Child(0);
    // Inactive objects are searched as well, because the status can change while the button is
    // hidden.
    face.GetComponentInChildren<Image>(Inactive::Include)->color =
        isReady ? availableColor : unavailableColor;
    face.GetComponent<Shadow>()->effectColor = isReady ? availableColorShadow : unavailableColorShadow;
}

void InterfaceManager::RewardCompletedTrap() {
    GameManager::instance->RequestContinue(true);
}

// Pays the two shares that make the reward triple and shows the full sum. With 50 coins, extra is
// 100, the wallet gains 100 and the label reads "+150"; the first 50 are not paid here.
void InterfaceManager::CollectMultiplicatorCoins(int coins) {
    const int extra = AddCapped(coins, coins);
    // Hidden before anything is paid, so the same level's reward can't be pressed for again.
    BTN_GetRewardMultiplicator->SetActive(false);
    StartRoutine(InstantiateCoins(0.5f, extra));
    Coins::Gain(extra);
    // Must follow the gain, so that the stored record holds the extra coins.
    GameManager::instance->PrepareSaveAndStore();
    TXT_Reward->SetText(fmt::format("+{}", AddCapped(coins, extra)));
    SoundManager::PlaySound(Sound::VideoRewardButton);
}

}  // namespace Tollan
