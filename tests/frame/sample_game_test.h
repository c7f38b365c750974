#pragma once

#include "frame/sample_game/game_manager.h"
#include "support/engine_test.h"

namespace Orvane::GameTemplate {

/// The runner sample, at the menu of its first level.
class SampleGameTest : public EngineTest {
protected:
    SampleGameTest() {
        App().LoadScene("samples/runner");
        RunFrames(2);
    }

    static Snippets::GameManager& Game() { return *Snippets::GameManager::Instance(); }
    static Snippets::Data& Record() { return *Game().data; }
    void GoToLevel(int number) {
        Snippets::GameManager::SetCurrentLevel(number);
        RunFrames(3);
    }
};

}  // namespace Orvane::GameTemplate
