/*
 * Pays out the reward for a watched video. Awake wires the buttons, and OnEnable resets the screen
 * for each showing. RewardedAdCallback hides the video button, gives a skin win or coins, and then
 * saves.
 */
#include "game/skins/mystery_box.h"

#include <fmt/format.h>

#include "game/course/level.h"
#include "game/flow/game_manager.h"
#include "game/save/coins.h"
#include "game/screens/coin_instantiator.h"
#include "game/screens/interface_manager.h"
#include "game/skins/customization.h"

namespace Tollan {

void MysteryBox::Reflect(Type<MysteryBox>& type) {
    type.Field("m_RewardedAddButton", &MysteryBox::m_RewardedAddButton);
    type.Field("m_ButtonNext", &MysteryBox::m_ButtonNext);
    type.Field("m_RewardArea", &MysteryBox::m_RewardArea);
    type.Field("m_RewardText", &MysteryBox::m_RewardText);
    type.Method("RewardedAdCallback", &MysteryBox::RewardedAdCallback);
}

void MysteryBox::RewardedAdCallback(bool success) {
    if (!success) return;
    // Hidden before paying, so the video is not offered again until OnEnable brings the button
    // back.
    m_RewardedAddButton->GetObject().SetActive(false);
    if (Customization::CanUnlockMysteryBoxSkin()) {
        Customization::UnlockMysteryBoxSkin();
    } else {
        GiveCoins();
    }
    // Saves after either reward. A win that only adds progress does not reach the store in
    // SystemUnlock, so it relies on this call.
    GameManager::instance->PrepareSaveAndStore();
}

void MysteryBox::Awake() {
    instance = this;
    // The interface manager binds a button of its own to this reward, and a video must pay once.
    if (&m_RewardedAddButton->GetObject() != InterfaceManager::instance->BTN_MysteryBox.Get()) {
        m_RewardedAddButton->OnRewardedAdCompleted.Add(this, &MysteryBox::RewardedAdCallback);
    }
    m_RewardedAddButton->SetPlacementName(REWARDED_PLACEMENT_ID);
    m_ButtonNext->onClick.Add(this, &MysteryBox::OnClickButtonNext);
    m_RewardText->SetText(fmt::format("+{}", MYSTERY_BOX_COIN_GAINED));
}

void MysteryBox::OnEnable() {
    m_RewardedAddButton->GetObject().SetActive(true);
    m_RewardArea->SetActive(false);
}

void MysteryBox::GiveCoins() {
    m_RewardArea->SetActive(true);
    // Only half the amount is passed to the effect, 350 for a gain of 700; the full sum is
    // credited by Coins::Gain.
    CoinInstantiator::instance->InstantiateCoins(MYSTERY_BOX_COIN_GAINED / 2, m_RewardArea);
    Coins::Gain(MYSTERY_BOX_COIN_GAINED);
    Level::instance->Loot(0.25f, true);
}

void MysteryBox::OnClickButtonNext() {
    GameManager::instance->RequestNext();
}

}  // namespace Tollan
