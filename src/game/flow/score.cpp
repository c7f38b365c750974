/*
 * Gathers kills into a combo and reports its size once they stop. Add restarts the timer; Update
 * runs it down.
 */
#include "game/flow/score.h"

#include <utility>

#include "game/crowd/pack.h"
#include "game/screens/interface_manager.h"
#include "game/screens/popups/celebration.h"

namespace Tollan {

void Score::Reflect(Type<Score>& type) {
    type.Field("comboMinimumTimer", &Score::comboMinimumTimer);
    type.State("combo", &Score::combo);
    type.State("comboTimer", &Score::comboTimer);
    type.Method("Initialize", &Score::Initialize);
    type.Method("Add", &Score::Add);
}

void Score::Initialize() {
    combo = 0;
    comboTimer = 0.0f;
}

void Score::Add(int /*amount*/) {
    ++combo;
    comboTimer = comboMinimumTimer;
    onScoreChanged.Raise();
}

void Score::Update() {
    if (combo <= 0) return;
    // With 0.1 seconds and frames of 0.04, three frames count down and the fourth reports.
    if (comboTimer > 0.0f) {
        comboTimer -= Time::Delta();
        return;
    }
    // Cleared before the reports, so that one combo is reported once.
    const int size = std::exchange(combo, 0);
    InterfaceManager::instance->celebration->UpdateCelebrationText(
        static_cast<float>(size), static_cast<float>(Pack::instance->GetTotalCount()));
    onComboDone.Raise(size);
}

}  // namespace Tollan
