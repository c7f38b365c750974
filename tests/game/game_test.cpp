/*
 * Implements the shared steps with which the game tests open, rig and finish rounds. Opening
 * stores a record if one is given, loads the scene and runs it briefly so that the singletons
 * behind Game, Course and Crowd exist. The other helpers rely on that and must come after it.
 */
#include "game_test.h"

#include "engine/device/preferences.h"
#include "engine/scene/resources.h"
#include "game/save/serializer.h"

namespace Tollan {

void GameTest::OpenGame() {
    App().LoadScene("game");
    RunSeconds(0.25);
}

void GameTest::OpenGame(const Data& record) {
    Preferences::Set("save", Serializer::Serialize(record));
    OpenGame();
}

void GameTest::Reopen(Ending ending) {
    RunFrames();
    Relaunch(ending);
    OpenGame();
}

void GameTest::OpenCourse(const std::string& trapJson, int segmentCount, int runnerCount) {
    WriteData("templates/test_trap.json", trapJson);
    OpenGame({.level = 1});
    Game().stuckOnCameraPercentage = 0;

    std::vector<TrapData>& catalogue = Library::instance->traps;
    // The old size is the index that the entry appended next will get.
    const auto trap = static_cast<int>(catalogue.size());
    catalogue.push_back({.trapTemplate = Resources::LoadTemplate("test_trap")});
    GameManager::gameData->levels.at(1) = {std::vector(segmentCount, trap), runnerCount};
    // The scene was opened with the level as shipped, so the course has to be built again from the
    // changed data.
    Game().Menu();
    Game().Initialize();
    RunFrames(2);
}

void GameTest::PlayWithStandingCrowd() {
    Game().Play();
    // No frame runs between starting the round and this line, so the crowd gets no time to set
    // off.
    Crowd().sending = false;
}

void GameTest::RunUntil(const std::function<bool()>& isDone) {
    const double deadline = Time::Real() + 60.0;
    while (!isDone() && Time::Real() < deadline) RunFrames();
    // A failed assertion leaves only this function, so the calling test still runs its remaining
    // lines.
    ASSERT_TRUE(isDone()) << "waited in vain";
}

void GameTest::WinRound() {
    Game().Play();
    // The round is won by killing the whole crowd at once.
    Crowd().Genocide();
}

void GameTest::LoseRound() {
    Game().Play();
    // A single runner getting through loses the round. The rest stay alive.
    Game().RunnerPassed(*Crowd().runners.at(0));
}

Data GameTest::Stored() {
    return Serializer::Deserialize<Data>(Preferences::Get("save").value());
}

RunnerBehaviour& GameTest::PlaceRunner(int index, float z) {
    RunnerBehaviour& runner = *Crowd().runners.at(index);
    // Keeps the runner's own height, so it stands on the track and does not count as fallen.
    runner.GetTransform().SetPosition({0.0f, runner.GetTransform().Position().y, z});
    return runner;
}

}  // namespace Tollan
