/*
 * Holds three read-outs that write to labels. The level is written once on Start, the balance
 * counts up one coin per scheduled call, and the frame rate is measured over an interval and
 * written each frame. The first two read the saved record and need a label on their own object.
 */
#include "game/screens/hud/labels.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "engine/core/number_parsing.h"
#include "engine/core/text.h"
#include "game/save/coins.h"
#include "game/save/counting.h"
#include "game/save/save.h"

namespace Tollan {
namespace {

constexpr float COUNT_DELAY = 2.5f;  // The coin burst has landed by then.
constexpr float SECONDS_A_COIN = 0.1f;

Color ColorOfFrameRate(float fps) {
    constexpr Color YELLOW{1.0f, 0.92f, 0.016f};
    // Rates from 30 to 54 inclusive are yellow.
    return fps < 30.0f ? Colors::RED : fps > 54.0f ? Colors::GREEN : YELLOW;
}

}  // namespace

void LevelText::Start() {
    GetComponent<Label>()->SetText(fmt::format("LEVEL {}", LevelNumber(Save::data->level)));
}

void CoinText::Reflect(Type<CoinText>& type) {
    type.Method("LoadCoins", &CoinText::LoadCoins);
    type.Method("UpdateValue", &CoinText::UpdateValue);
}

void CoinText::LoadCoins() {
    text->SetText(std::to_string(Save::data->coins));
}

void CoinText::UpdateValue() {
    const std::optional<int> shown = TryParseInt(text->Text());
    // Ends the count. It also handles an empty label and a balance below the number shown, by
    // writing the balance at once.
    if (!shown || *shown >= Save::data->coins) return LoadCoins();
    // From 40 to a balance of 43 this takes three steps, a tenth of a second apart.
    text->SetText(std::to_string(*shown + 1));
    CallLater("UpdateValue", SECONDS_A_COIN);
}

void CoinText::Start() {
    text = GetComponent<Label>();
    text->SetText("");
    Coins::onChanged->Add(this, [this] { CallLater("UpdateValue", COUNT_DELAY); });
    CallLater("LoadCoins", 0.1f);
}

void FrameCalculator::Reflect(Type<FrameCalculator>& type) {
    type.Field("formatedString", &FrameCalculator::formatedString);
    type.Field("updateRateSeconds", &FrameCalculator::updateRateSeconds);
    type.Field("txtFps", &FrameCalculator::txtFps);
    type.State("fps", &FrameCalculator::fps);
}

void FrameCalculator::Update() {
    ++frameCount;
    dt += Time::UnscaledDelta();
    // A setting of 2 measures every half second.
    if (const float interval = 1.0f / updateRateSeconds; dt > interval) {
        // The frame count restarts here, while time beyond the interval is kept in `dt`.
        fps = static_cast<float>(std::exchange(frameCount, 0)) / dt;
        dt -= interval;
    }
    // The measurement above goes on without a label, so `fps` stays usable.
    if (!txtFps) return;
    txtFps->color = ColorOfFrameRate(fps);
    txtFps->SetText(ReplaceAll(formatedString, "{value}", std::to_string(RoundToInt(fps))));
}

}  // namespace Tollan
