#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/headless_host.h"
#include "engine/core/log.h"
#include "engine/device/input.h"
#include "engine/reflect/registry.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"

namespace Engine {

/// A running headless application with the real data, an empty scene and a home of its own.
/// The test fails if it logs an error that it does not take.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    Application& App() { return host->GetApplication(); }
    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { host->RunSeconds(seconds); }
    /// Runs play-script commands, one a line. A command that fails, fails the test. Returns what they
    /// printed.
    std::string Play(const std::string& script);

    enum class Ending { Quit, Kill };
    /// Ends the application and launches another with `options` and the same home. Test types need adding
    /// again.
    void Relaunch(Ending ending = Ending::Quit);

    /// Puts the object that this JSON describes into the scene.
    Ref<SceneObject> Spawn(const std::string& json);
    /// A new object that has just this component.
    template <class T>
    Ref<T> Spawn() {
        return SceneObject::Create("Test").AddComponent<T>();
    }

    /// A component of the scene's first object of that name, active or not.
    template <class T = RectTransform>
    static Ref<T> Get(std::string_view name) {
        return Scene::FindObject(name, Inactive::Include)->GetComponent<T>();
    }
    /// The text of the first label on or below the active object of that name.
    static std::string TextOf(std::string_view name);

    /// Runs one frame with that touch.
    void Finger(TouchPhase phase, Vector2 position, int id = 0);

    /// Adds a file such as "templates/ball.json" to the data, hiding any real one of that name.
    void WriteData(const std::string& file, const std::string& content);
    const Path& Home() const { return options.home; }

    /// The messages of that level since they were last taken.
    std::vector<std::string> TakeLog(Log::Level level);
    std::vector<std::string> TakeErrors() { return TakeLog(Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return TakeLog(Log::Level::Warning); }

    LaunchOptions options;
    std::optional<HeadlessHost> host;
    Object owner;  ///< For the test's own listeners.

private:
    void Launch();

    TemporaryFolder folder;
    std::vector<Log::Entry> log;
};

/// Matches a vector that is within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is " << glm::distance(arg, expected) << " away";
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace Engine
