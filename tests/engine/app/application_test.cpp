/*
 * Follows the application through launch, pause, quit, kill and failure, and checks what the next
 * launch finds. Preferences are the evidence, since they outlive a run: Saver notes its latest
 * callback under "last", and Relaunch ends the current run and begins another inside the same
 * test. The last test works from outside instead, running the built programs through a shell and
 * comparing exit status and output.
 */
#include <fmt/format.h>
#include <sys/wait.h>

#include <sstream>
#include "engine/core/class_wide.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "playtest/session.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Saver : Component {
    void OnApplicationPause(bool paused) override { Preferences::Set("last", paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Preferences::Set("last", "quit"); }

    // Belongs to one launch: Relaunch must bring it back to 0, which a plain static would not do.
    static inline ClassWide<int> launches;
};

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, ASecondLaunchStartsAfreshAndFindsWhatTheFirstSaved) {
    const Ref<Saver> saver = Spawn<Saver>();
    // Drawn at the start of the run, to be compared with the first draw after the relaunch; equal
    // values show that the random sequence starts over.
    const float firstDraw = Random::Fraction();
    Saver::launches = 1;
    Time::SetScale(2.0f);
    RunFrames(3);

    Relaunch();
    EXPECT_FALSE(saver);
    EXPECT_EQ(Saver::launches.Get(), 0);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Random::Fraction(), firstDraw);
    EXPECT_EQ(Preferences::Get("last"), "quit");

    Spawn<Saver>();
    // Overwrites the "quit" saved earlier. A kill gives no quit callback, so "pause" can only be
    // found if pausing already saved the preferences.
    App().SetPaused(true);
    Relaunch(Ending::Kill);
    EXPECT_EQ(Preferences::Get("last"), "pause");
}

TEST_F(ApplicationTest, BrokenDataMetDuringPlayEndsTheRunAndSavesNothing) {
    struct Breaker : Saver {
        void Update() override {
            // Written just before the failure, so it would be found later if a failed run still
            // saved. Breaker inherits the quit callback of Saver, whose value must not be found
            // either.
            Preferences::Set("last", "half done");
            Resources::LoadTemplate("missing");
        }
    };
    struct Follower : Component {
        // Throws as a consequence of the first failure. The test expects one error in the end, the
        // missing template, and not this one.
        void LateUpdate() override { throw std::logic_error("it lacks what was not loaded"); }
    };
    Spawn<Breaker>();
    Spawn<Follower>();
    RunFrames(3);
    EXPECT_TRUE(App().HasFailed());
    Relaunch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("templates/missing.json")));
    EXPECT_FALSE(Preferences::Has("last"));
}

TEST_F(ApplicationTest, BrokenDataMetByACommandFailsTheRunToo) {
    WriteData("meshes/torn.json", "{");
    Spawn<Saver>();
    Spawn<MeshRenderer>();
    std::istringstream script("set MeshRenderer.mesh torn");
    std::ostringstream output;
    // The exception leaves the session, yet the application must also count the run as failed, or
    // Saver's "quit" would be stored by the relaunch.
    EXPECT_ANY_THROW(Playtest::Session(*host, output).Run(script));
    Relaunch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("meshes/torn.json")));
    EXPECT_FALSE(Preferences::Has("last"));
}

TEST_F(ApplicationTest, AShotGoesIntoADeviceAndDoesNotReplaceIt) {
    const Path device = Home() / "nowhere";
    std::filesystem::create_directories(Home());
    // Writing a new file and renaming it over the target would turn this link into a regular file.
    std::filesystem::create_symlink("/dev/null", device);
    Play("shot " + device.string());
    EXPECT_TRUE(std::filesystem::is_symlink(device));
}

TEST_F(ApplicationTest, TheProgramsReportEachOutcomeInTheirStatus) {
    const Path data = Home() / "data";
    WriteFile(data / "scenes/one.json", R"({"objects": [{"name": "Box", "position": [1, 2, 3]}]})");
    // Scripts are fed through standard input. The second waits one second for a position that
    // never comes; the third shows that nothing after kill is read; the fourth shows that empty
    // lines are counted.
    const struct {
        std::string command, script;
        int status;
        std::string output;
    } cases[] = {
        {"playtest --scene one", "set Box:Transform.position.y 5\nwait 1\nget Transform.position", 0,
         "[1.0,5.0,3.0]"},
        {"playtest --scene one", "until Transform.position [1, 2, 4] 1", 1, "line 1: until"},
        {"playtest --scene one", "kill\nnonsense", 0, ""},
        {"playtest --scene one", "\nwait", 1, "line 2: wait: usage: wait SECONDS"},
        {"playtest --scene two", "", 1, "The scenes are: one"},
        {"snareway --size 5", "", 105, "Usage:"},
        {"snareway --version", "", 0, "Snareway 1."},
    };
    // The programs are expected in the folder of the test executable, found through Linux's /proc.
    const Path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const auto& [command, script, status, output] : cases) {
        WriteFile(Home() / "script", script);
        // Runs inside Home so that the relative names data, script and output resolve there. Both
        // output streams go to one file, so a message is found whichever stream it used.
        const int result = std::system(fmt::format("cd '{0}' && '{1}'/{2} --data data <script >output 2>&1",
                                                   Home().string(), programs.string(), command)
                                           .c_str());
        EXPECT_EQ(WEXITSTATUS(result), status) << command << " with " << script;
        EXPECT_THAT(ReadFile(Home() / "output"), HasSubstr(output));
    }
}

}  // namespace
}  // namespace Engine
