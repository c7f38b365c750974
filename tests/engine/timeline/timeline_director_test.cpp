/*
 * Plays a small timeline with clips that note their hooks, and compares the notes and the position
 * of a box with what the clock should have produced. The director creates a ProbeBehaviour from a
 * ProbeClip, and the behaviour writes to the shared list that TakeCalls empties. Through onCall a
 * test can step in during a hook, to restart the director or to throw.
 */
#include "engine/timeline/timeline_director.h"

#include "engine/core/class_wide.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/timeline/scene_reference.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ClassWide<std::vector<std::string>> calls;
/// Runs inside every hook but the per-frame one, with the text that was noted.
ClassWide<std::function<void(const std::string&)>> onCall;

/// Notes its hooks, and moves its target along x with the clip's time.
struct ProbeBehaviour : PlayableBehaviour {
    // The sign tells how the hook came about: "+" for a start during playback, "?" for a start by
    // evaluation alone, "-" for a pause at the clip's end and "|" for one before it.
    void OnBehaviourPlay(const ClipFrame& frame) override { Note(frame.isPlayback ? "+" : "?"); }
    void OnBehaviourPause(const ClipFrame& frame) override { Note(frame.time == frame.duration ? "-" : "|"); }
    void ProcessFrame(const ClipFrame& frame) override {
        // Clips whose data names no target leave this empty.
        if (target) target->SetLocalPosition({frame.time, 0.0f, 0.0f});
    }

    void Note(const std::string& sign) {
        // Noted before onCall runs, as that may throw or cause further notes.
        calls->push_back(sign + label);
        if (onCall) onCall.Get()(sign + label);
    }

    std::string label;
    Ref<Transform> target;
};

struct ProbeClip : PlayableAsset {
    static void Reflect(Type<ProbeClip>& type) {
        type.Name("ProbeClip");
        type.Base<PlayableAsset>();
        type.Field("label", &ProbeClip::label);
        type.Field("target", &ProbeClip::target);
    }

    std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelineDirector& director) const override {
        auto behaviour = std::make_unique<ProbeBehaviour>();
        behaviour->label = label;
        // The asset holds just a name, which is looked up in the given director, so directors
        // sharing one timeline can move different objects.
        behaviour->target = target.Resolve(director);
        return behaviour;
    }
    ClipCaps clipCaps() const override { return ClipCaps::Extrapolation; }

    std::string label;
    SceneReference<Transform> target;
};

class TimelineDirectorTest : public EngineTest {
protected:
    TimelineDirectorTest() {
        Registry::Add<ProbeClip>(Module::Engine);
        // "b" is listed before "a" but starts after it, so order in the file must not matter. "a"
        // runs from 0 to 1 by default. "blink" lasts 0.001 s, far less than a frame of 1/60 s.
        // "held" ends at 0.8 but is held on until the timeline ends at 1.5.
        WriteData("timelines/probe.json", R"({ "tracks": [
            { "clips": [{ "start": 1, "duration": 0.5, "asset": { "type": "ProbeClip", "label": "b" } },
                        { "asset": { "type": "ProbeClip", "label": "a", "target": "box" } }] },
            { "type": "GroupTrack", "tracks": [{ "clips": [
                { "start": 0.505, "duration": 0.001, "asset": { "type": "ProbeClip", "label": "blink" } },
                { "start": 0.7, "duration": 0.1, "hold": true,
                  "asset": { "type": "ProbeClip", "label": "held" } }] }] }] })");
        director = Spawn(R"({ "children": [{ "name": "Box" }], "components": [
            { "type": "TimelineDirector", "asset": "probe", "references": { "box": "#Box" } }] })")
                       ->GetComponent<TimelineDirector>();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls.Get(), {}); }
    static float BoxX(const Ref<TimelineDirector>& owner) {
        return owner->GetTransform().Child(0).LocalPosition().x;
    }

    Ref<TimelineDirector> director;
};

TEST_F(TimelineDirectorTest, PlaysEveryClipOnceInOrderAndStopsAtTheEnd) {
    RunSeconds(1.4);
    // "blink" begins and ends between two frames and still gets both hooks. At 1 s the clip that
    // ends is told before the one that begins.
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "+blink", "-blink", "+held", "-a", "+b"));
    EXPECT_TRUE(director->IsPlaying());
    RunSeconds(0.2);
    EXPECT_THAT(TakeCalls(), ElementsAre("-held", "-b"));
    EXPECT_EQ(director->State(), PlayState::Stopped);
}

TEST_F(TimelineDirectorTest, PausesResumesAndStartsAfreshAfterAStop) {
    RunSeconds(0.25);
    director->Pause();
    RunSeconds(1.0);
    director->Play();
    // A second Play while playing changes nothing: there is one "+a" for the two calls.
    director->Play();
    Time::SetScale(0.5f);
    RunSeconds(0.2);
    // The paused second does not count. 0.25 s plus 0.2 s at half speed makes about 0.35.
    EXPECT_NEAR(BoxX(director), 0.34f, 0.02f);
    director->GetObject().SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "|a", "+a", "|a"));

    director->GetObject().SetActive(true);
    // Activating the object again does not start playback. Deactivation had put the time back to
    // 0, so evaluating moves the box there and notes "?a".
    director->Evaluate();
    EXPECT_EQ(BoxX(director), 0.0f);
    director->Play();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("?a", "+a"));
}

TEST_F(TimelineDirectorTest, ACopyPlaysTheSharedTimelineOnItsOwnObjects) {
    RunSeconds(0.5);
    // The copy begins at 0 although its original is halfway, and from then on each moves its own
    // box, half a second apart.
    const auto copy = Instantiate(director);
    RunSeconds(0.25);
    EXPECT_NEAR(BoxX(director), 0.74f, 0.02f);
    EXPECT_NEAR(BoxX(copy), 0.24f, 0.02f);
}

TEST_F(TimelineDirectorTest, AClipMayRestartItsOwnDirector) {
    onCall = [&](const std::string& call) {
        if (call != "-a") return;
        // Restarts the director while it is still handling the end of "a". The clip "b", due at
        // the same moment, must not start any more, and "held" is closed. It has already reached
        // its own end, so its sign is "-" and not "|".
        director->Stop();
        director->Play();
    };
    RunSeconds(1.2);
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "+blink", "-blink", "+held", "-a", "-held", "+a"));
    EXPECT_LT(director->Time(), 0.2f);
}

TEST_F(TimelineDirectorTest, AFailingClipIsLoggedOnceAndTheOthersGoOn) {
    onCall = [](const std::string& call) {
        // From here on the failing clip gets no further hooks: there is no "-a", and the box stays
        // at 0 because its frames are not processed.
        if (call == "+a") throw std::runtime_error("broken clip");
    };
    RunSeconds(1.6);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken clip")));
    EXPECT_THAT(TakeCalls(), ElementsAre("+a", "+blink", "-blink", "+held", "+b", "-held", "-b"));
    EXPECT_EQ(BoxX(director), 0.0f);
}

TEST_F(TimelineDirectorTest, ANegativeTimeIsALoadError) {
    WriteData("timelines/bad.json", R"({ "tracks": [{ "clips": [{ "duration": -1 }] }] })");
    EXPECT_THAT([] { Resources::Load<TimelineAsset>("bad"); },
                testing::ThrowsMessage<LoadError>(HasSubstr("bad")));
}

}  // namespace
}  // namespace Engine
