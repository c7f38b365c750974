/*
 * Carries the coins of a play from kill to wallet. Kills raise coins, Loot or the collect button
 * claims them into owedCoins, and PayOwedCoins hands those to the wallet, at the latest when
 * ResetPurse readies the next play. The count on screen is separate: FixedUpdate moves storedCoins
 * up to targetCoins without paying anything.
 */
#include "game/course/level.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/random.h"
#include "game/feedback/sound_manager.h"
#include "game/save/coins.h"
#include "game/save/counting.h"
#include "game/screens/hud/spawn_coins.h"
#include "game/screens/interface_manager.h"

namespace Tollan {
namespace {

constexpr float FILL_UP_PACE = 1.5f;  // Purses a second.
constexpr float COIN_SOUND_INTERVAL = 0.08f;
constexpr float COIN_PITCH_SPREAD = 0.03f;
constexpr float COLLECT_SECONDS = 0.5f;

SpawnCoins& FlyingCoins() {
    return *InterfaceManager::instance->coinsParticle->GetComponent<SpawnCoins>();
}

void SetCoinPitch(float pitch) {
    if (SoundManager::oneShotAudioSource) SoundManager::oneShotAudioSource->pitch = pitch;
}

}  // namespace

void Level::AddKillToPurse() {
    coins = AddCapped(coins, coinGainByRunner);
    InterfaceManager::instance->coinsLevelText->SetText(std::to_string(coins));
}

void Level::Loot(float delay, bool isMysteryBox) {
    if (!isMysteryBox) ClaimPurse();
    targetCoins = coins;
    lerp = 0.0f;
    StartRoutine(ReadyToFillUpCoins(delay, isMysteryBox));
}

void Level::CollectCoins() {
    coinsMultiplicator = 1;
    FlyingCoins().StartCoinsParticle();
    canGainCoins = true;
    InterfaceManager::instance->collectButton->SetActive(false);
    SoundManager::PlaySound(Sound::MainButton);
}

void Level::FixedUpdate() {
    if (fillUpCoins) FillUpCoins();
    if (canGainCoins) FinishCollecting();
}

void Level::ResetPurse() {
    // The player may have moved on before the count-up began or ended.
    StopAllRoutines();
    PayOwedCoins();
    SetCoinPitch(1.0f);

    // Coins that were never claimed are dropped here.
    coins = claimedCoins = storedCoins = targetCoins = 0;
    lerpScaleIcon = 0.0f;
    coinsMultiplicator = DEFAULT_MULTIPLICATOR;
    canGainCoins = fillUpCoins = false;

    InterfaceManager& screens = *InterfaceManager::instance;
    screens.coinsLevelText->SetText(std::to_string(coins));
    screens.coinsOverallText->SetText(fmt::format("+{}", storedCoins));
    screens.coinsOverallImage->GetTransform().SetLocalScale(Vector3(1.0f - lerpScaleIcon));
}

void Level::ClaimPurse() {
    // Adds the part not yet claimed: 15 coins make 15 owed, a second call adds 0, and at 25 coins
    // a third adds 10.
    owedCoins = AddCapped(owedCoins, coins - claimedCoins);
    claimedCoins = coins;
}

void Level::PayOwedCoins() {
    // owedCoins is already 0 when Gain runs, so a save stored from there would not count the coins
    // twice through AddOwedCoins.
    if (owedCoins > 0) Coins::Gain(std::exchange(owedCoins, 0));
}

void Level::AddOwedCoins(Data& record) const {
    record.coins = AddCapped(record.coins, owedCoins);
    record.total = AddCapped(record.total, owedCoins);
}

Routine Level::ReadyToFillUpCoins(float delay, bool isMysteryBox) {
    co_await Seconds(delay);
    fillUpCoins = true;
    if (!isMysteryBox) PayOwedCoins();
}

void Level::FillUpCoins() {
    // lerp grows by 1.5 a step and is scaled by the step's length, so steps of 0.02 s add 3% each
    // and fill the purse in about 0.67 s. The product is a double because a float cannot hold
    // 16777217: it would come out one short and the count would never end.
    storedCoins = TruncateToInt(static_cast<double>(targetCoins) * Clamp01(lerp * Time::Delta()));
    lerp += FILL_UP_PACE;
    InterfaceManager::instance->coinsOverallText->SetText(fmt::format("+{}", storedCoins));
    PaceCoinSound();
    if (storedCoins < targetCoins) return;

    FlyingCoins().StopCoinsParticle();
    fillUpCoins = false;
    SetCoinPitch(1.0f);
}

// isPlaying spaces the sounds out: with steps of 0.02 s, about one step in four plays one.
void Level::PaceCoinSound() {
    if (!std::exchange(isPlaying, true)) SoundManager::PlaySound(Sound::CoinCollect);
    trackedTime += Time::Delta();
    if (trackedTime < COIN_SOUND_INTERVAL) return;

    isPlaying = false;
    trackedTime = 0.0f;
    SetCoinPitch(Random::Range(1.0f - COIN_PITCH_SPREAD, 1.0f + COIN_PITCH_SPREAD));
}

void Level::FinishCollecting() {
    canGainCoins = false;
    ClaimPurse();
    PayOwedCoins();
    // Both go to 0 together, as the next claim takes their difference. A count-up still running is
    // not cut short, since it reads targetCoins.
    coins = claimedCoins = 0;
    StartRoutine(StopCollectingSoon());
}

Routine Level::StopCollectingSoon() {
    co_await Seconds(COLLECT_SECONDS);
    InterfaceManager::instance->collectButton->SetActive(false);
    FlyingCoins().StopCoinsParticle();
}

}  // namespace Tollan
