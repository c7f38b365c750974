/*
 * Keeps a label in step with the saved coins. A change schedules UpdateValue, which adds one coin
 * and schedules itself again until the label has caught up.
 */
#include "game/screens/hud/coin_text.h"

#include <optional>

#include "engine/core/number_parsing.h"
#include "game/save/coins.h"
#include "game/save/save.h"

namespace Tollan {
namespace {

constexpr float COUNT_DELAY = 2.5f;  // The coin burst has landed by then.
constexpr float SECONDS_A_COIN = 0.1f;

}  // namespace

void CoinText::Reflect(Type<CoinText>& type) {
    type.Method("LoadCoins", &CoinText::LoadCoins);
    type.Method("UpdateValue", &CoinText::UpdateValue);
}

void CoinText::LoadCoins() {
    text->SetText(std::to_string(Save::data->coins));
}

void CoinText::UpdateValue() {
    const std::optional<int> shown = TryParseInt(text->Text());
    // An unreadable label, such as the empty one from Start, or a balance that has fallen is
    // corrected in one step.
    if (!shown || *shown >= Save::data->coins) return LoadCoins();
    text->SetText(std::to_string(*shown + 1));
    CallLater("UpdateValue", SECONDS_A_COIN);
}

void CoinText::Start() {
    text = GetComponent<Label>();
    text->SetText("");
    Coins::onChanged->Add(this, [this] { CallLater("UpdateValue", COUNT_DELAY); });
    CallLater("LoadCoins", 0.1f);
}

}  // namespace Tollan
