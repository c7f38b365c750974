/*
 * Notes the gauge's value before and after raising it, then counts the shown number up from one to
 * the other. OnEnable prepares a run, and Update adds a point whenever enough time has passed,
 * until the new value is reached.
 */
#include "game/screens/win_panel_behaviour.h"

#include <fmt/format.h>

#include "game/save/data.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"

namespace Tollan {

void WinPanelBehaviour::Reflect(Type<WinPanelBehaviour>& type) {
    type.Field("image", &WinPanelBehaviour::image);
    type.Field("text", &WinPanelBehaviour::text);
    type.Field("durationPerIncrement", &WinPanelBehaviour::durationPerIncrement);
    type.State("memoryProgression", &WinPanelBehaviour::memoryProgression);
    type.State("displayNumber", &WinPanelBehaviour::displayNumber);
    type.State("shouldUpdate", &WinPanelBehaviour::shouldUpdate);
}

void WinPanelBehaviour::OnEnable() {
    // Has to be read before the increase, or there would be no difference left to count through.
    displayNumber = Save::data->m_MysteryBoxPercentage;
    InterfaceManager::instance->IncreaseMysteryBoxPercentage();
    memoryProgression = Save::data->m_MysteryBoxPercentage;

    shouldUpdate = displayNumber != memoryProgression;
    // With no change Update never draws, so the number is shown here.
    if (!shouldUpdate) ShowNumber();
    time = 0.0f;
    // Update divides by this rate, so zero and negative settings are replaced by one point a
    // second.
    if (durationPerIncrement <= 0.0f) durationPerIncrement = 1.0f;
}

void WinPanelBehaviour::Update() {
    if (!shouldUpdate) return;
    time += Time::Delta();
    // At the default rate of 20 a point is due after 0.05 seconds. The timer restarts from zero,
    // so a long frame still adds just one.
    if (time < 1.0f / durationPerIncrement) return;

    time = 0.0f;
    shouldUpdate = displayNumber < memoryProgression;
    if (!shouldUpdate) return;
    ++displayNumber;
    ShowNumber();
}

void WinPanelBehaviour::ShowNumber() {
    text->SetText(fmt::format("{}%", displayNumber));
    image->SetFillAmount(1.0f - static_cast<float>(displayNumber) / Data::FULL_GAUGE);
}

}  // namespace Tollan
