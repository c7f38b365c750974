/*
 * Keeps two labels in step with the saved record. The coin label waits after a change and then
 * counts up by rescheduling itself; the level label is rewritten on entering the menu. Both start
 * blank and are first filled by a delayed call.
 */
#include "frame/sample_game/labels.h"

#include "foundation/save/base_data.h"
#include "frame/game_template/coins.h"
#include "frame/game_template/state_manager.h"

namespace Orvane::GameTemplate::UIWidget {

using SaveSystem::BaseData;

void CoinText::Reflect(Type<CoinText>& type) {
    type.Field("waitingTimeBeforeUpdateCoin", &CoinText::waitingTimeBeforeUpdateCoin);
    type.Field("updateCoinDelay", &CoinText::updateCoinDelay);
    type.Method("LoadCoins", &CoinText::LoadCoins);
    type.Method("UpdateValue", &CoinText::UpdateValue);
}

void CoinText::Start() {
    text = GetComponent<Label>();
    text->SetText("");
    Coins::onChanged->Add(this, [this] { CallLater("UpdateValue", waitingTimeBeforeUpdateCoin); });
    CallLater("LoadCoins", 0.01f);
}

void CoinText::LoadCoins() {
    Show(BaseData::Instance().coins);
}

void CoinText::UpdateValue() {
    // From 5 shown and 8 saved, the label steps through 6, 7 and 8, and the next call ends the
    // count. A balance that has fallen is shown at once.
    if (shown >= BaseData::Instance().coins) return LoadCoins();
    Show(shown + 1);
    CallLater("UpdateValue", updateCoinDelay);
}

void CoinText::Show(int coins) {
    shown = coins;
    text->SetText(std::to_string(coins));
}

void LevelText::Reflect(Type<LevelText>& type) {
    type.Method("ShowLevel", &LevelText::ShowLevel);
}

void LevelText::Start() {
    text = GetComponent<Label>();
    text->SetText("");
    StateManager::Instance()->UpdateStateChange.Add(this, [this](State state) {
        if (state == State::MENU) ShowLevel();
    });
    CallLater("ShowLevel", 0.2f);
}

void LevelText::ShowLevel() {
    // The cast is to a reference, so a record that is not level-based throws std::bad_cast.
    const std::int64_t level = dynamic_cast<SaveSystem::LevelBasedData&>(BaseData::Instance()).level;
    // Levels are saved from 0, so a stored 4 reads LEVEL 5.
    text->SetText("LEVEL " + std::to_string(level + 1));
}

}  // namespace Orvane::GameTemplate::UIWidget
