#pragma once

#include "game/catalogue/library.h"
#include "game/course/level.h"
#include "game/crowd/movement.h"
#include "game/crowd/pack.h"
#include "game/crowd/runner_behaviour.h"
#include "game/flow/game_manager.h"
#include "game/save/save.h"
#include "game/screens/interface_manager.h"
#include "game/traps/traps.h"
#include "support/engine_test.h"

namespace Tollan {

/// Runs the real game scene, without the mobile services.
class GameTest : public EngineTest {
protected:
    /// Loads the scene with whatever is stored, and waits for the menu.
    void OpenGame();
    /// The same after storing that record.
    void OpenGame(const Data& record);
    /// Ends the application in that way and opens the game again.
    void Reopen(Ending ending);
    /// Opens the game on a level, other than the tutorial, whose segments all hold the trap that this JSON
    /// describes.
    void OpenCourse(const std::string& trapJson, int segmentCount, int runnerCount);
    /// Starts the round, but leaves the crowd standing for the test to place.
    void PlayWithStandingCrowd();

    /// Fails the test if that takes over a minute.
    void RunUntil(const std::function<bool()>& isDone);
    void WinRound();
    void LoseRound();

    static Data Stored();
    static GameManager& Game() { return *GameManager::instance; }
    static Level& Course() { return *Level::instance; }
    static Pack& Crowd() { return *Pack::instance; }
    static InterfaceManager& Screens() { return *InterfaceManager::instance; }
    /// A living runner, put on the middle of the track at that z.
    static RunnerBehaviour& PlaceRunner(int index, float z);

    /// A trap that does nothing.
    static constexpr const char* HARMLESS = R"({ "components": [{ "type": "Trap" }] })";
};

}  // namespace Tollan
