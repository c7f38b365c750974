/*
 * Runs an application inside each test and fails the test on any error left in its log. The
 * constructor redirects the log and launches; the destructor shuts down and then reads what was
 * not taken. Relaunch replaces the host while the temporary folder, with its home and added data,
 * stays.
 */
#include "support/engine_test.h"

#include <fstream>
#include <sstream>

#include "all_types.h"
#include "engine/reflect/json.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "playtest/session.h"

namespace Engine {

EngineTest::EngineTest() {
    // Comes before Launch, so that errors during the launch are caught as well.
    Log::Redirect([this](const Log::Entry& entry) { log.push_back(entry); });
    options.home = folder.GetPath() / "home";
    Launch();
}

EngineTest::~EngineTest() {
    // Shut down first, so that errors logged on the way out are still counted.
    host.reset();
    for (const Log::Entry& entry : log) {
        if (entry.level == Log::Level::Error)
            ADD_FAILURE() << "Logged: " << entry.message << " " << entry.context;
    }
    // The redirect holds `this`, so it must go before the object does.
    Log::Redirect({});
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) host->RunFrame();
}

std::string EngineTest::Play(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    try {
        Playtest::Session(*host, output).Run(input);
    } catch (const std::exception& error) {
        // Turns the exception into a failure and goes on, so the caller still gets what was
        // printed up to then.
        ADD_FAILURE() << error.what();
    }
    return output.str();
}

void EngineTest::Relaunch(Ending ending) {
    if (ending == Ending::Quit) App().Quit();
    host.reset();
    Launch();
}

Ref<SceneObject> EngineTest::Spawn(const std::string& json) {
    const Value description = Json::Parse(json);
    ObjectLoader loader("test");
    SceneObject& object = loader.AddRoot(description);
    // Fields are read before the life cycle is refreshed, so components wake with their values in
    // place.
    loader.ReadFields();
    World::Link(*loader.TakeRoots().front(), nullptr, true);
    LifeCycle::Refresh(object);
    return object;
}

std::string EngineTest::TextOf(std::string_view name) {
    return Scene::FindObject(name)->GetComponentInChildren<Label>()->Text();
}

void EngineTest::Finger(TouchPhase phase, Vector2 position, int id) {
    Input::QueueTouch(id, phase, position);
    RunFrames();
}

void EngineTest::WriteData(const std::string& file, const std::string& content) {
    const Path path = folder.GetPath() / "data" / file;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written before
    // anything loads it.
    std::ofstream(path, std::ios::binary) << content;
}

std::vector<std::string> EngineTest::TakeLog(Log::Level level) {
    std::vector<std::string> messages;
    for (const Log::Entry& entry : log) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    // Taken entries leave the log, so an expected error no longer fails the test in the
    // destructor.
    std::erase_if(log, [&](const Log::Entry& entry) { return entry.level == level; });
    return messages;
}

void EngineTest::Launch() {
    host.emplace(options, &RegisterAllTypes);
    DataFolder::Mount(folder.GetPath() / "data");
}

}  // namespace Engine
