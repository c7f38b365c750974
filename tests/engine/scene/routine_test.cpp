/*
 * Checks how long routines live and when they go on, mostly through the counter "step", which
 * tells how far the Steps routine has come: 2 means it is waiting and 3 that the wait has ended.
 * Steps runs either directly or inside AfterAFrame, which puts its action into a later frame.
 */
#include "engine/core/time.h"
#include "engine/scene/probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct RoutineTest : ProbeTest {
    /// Counts 1, runs `action`, counts 2, waits, and counts 3.
    Routine Steps(std::function<void()> action, Wait wait = NextFrame()) {
        step = 1;
        if (action) action();
        step = 2;
        co_await wait;
        step = 3;
    }

    Routine AfterAFrame(Routine inner) {
        // The wait lets StartRoutine return first, so an action in the inner routine can already
        // use the handle that the caller stores.
        co_await NextFrame();
        co_await std::move(inner);
    }

    Routine Await(RoutineHandle other, bool* done) {
        // Waits through the handle of a routine that was started separately. The flag belongs to
        // the caller and must outlive this routine.
        co_await other;
        *done = true;
    }

    Ref<Probe> probe = Running("a");
    int step = 0;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAndWakesOnTime) {
    Time::SetScale(0.5f);
    // At half speed 0.25 s of game time takes 0.5 s of real time, 30 frames of 1/60 s, while 0.25
    // s of real time takes 15. A wait of zero still costs one frame.
    const std::pair<Wait, int> framesByWait[] = {
        {Seconds(0), 1}, {Seconds(0.25f), 30}, {RealSeconds(0.25f), 15}};
    for (const auto& [wait, frames] : framesByWait) {
        probe->StartRoutine(Steps({}, wait));
        RunFrames(frames - 1);
        EXPECT_EQ(step, 2);
        RunFrames();
        EXPECT_EQ(step, 3);
    }
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivation) {
    probe->StartRoutine(Steps({}));
    probe->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(step, 3);

    probe->StartRoutine(Steps({}));
    probe->GetObject().SetActive(false);
    probe->GetObject().SetActive(true);
    RunFrames(2);
    // Deactivation ended the routine for good; activating the object again does not resume it.
    EXPECT_EQ(step, 2);
}

TEST_F(RoutineTest, OneThatEndsItselfRunsOnToItsNextWait) {
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { probe->StopAllRoutines(); },
        [&] { probe->GetObject().SetActive(false); },
        [&] { probe->GetObject().Destroy(); },
        [&] { probe->Destroy(); },
    };
    for (const auto& ending : endings) {
        // The previous ending may have deactivated or destroyed the probe, so each round needs a
        // new one.
        probe = Running("a");
        step = 0;
        handle = probe->StartRoutine(AfterAFrame(Steps(ending)));
        RunFrames(3);
        // The code after the ending still runs and sets 2, but the routine is not resumed from its
        // wait, though two more frames pass.
        EXPECT_EQ(step, 2);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndReleasesWhoWaitedForIt) {
    bool done = false;
    const RoutineHandle failing =
        probe->StartRoutine(AfterAFrame(Steps([] { throw std::runtime_error("oops"); })));
    probe->StartRoutine(Await(failing, &done));
    EXPECT_FALSE(done);
    RunFrames(2);
    EXPECT_EQ(step, 1);
    // The waiting routine goes on as if the other had finished; it does not receive the exception,
    // which is logged once.
    EXPECT_TRUE(done);
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(RoutineTest, ADelayedCallSurvivesDeactivationButNotCancellingOrDestruction) {
    const Ref<Probe> cancelled = Running("cancelled"), destroyed = Running("destroyed");
    for (const Ref<Probe>& each : {probe, cancelled, destroyed}) {
        each->CallLater("Ring", 0.1f);
        each->GetObject().SetActive(false);
    }
    // The calls fall due together and this probe's was made first, so it cancels the other at the
    // last moment.
    probe->hooks["Ring"] = [&] { cancelled->CancelCalls("Ring"); };
    destroyed->Destroy();
    // 5 frames are about 0.083 s, short of the 0.1 s delay. Taking the journal here removes the
    // notes of disabling and destroying, and the calls fall due in the next 5 frames.
    RunFrames(5);
    TakeJournal();
    RunFrames(5);
    EXPECT_EQ(TakeJournal(), "a.Ring");
    EXPECT_THROW(probe->CallLater("Misspelt", 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
