/*
 * Pins down when components receive their callbacks by running frames and comparing the journal
 * that the probes write. Hooks let a test create, disable or destroy things from inside a
 * callback. TakeJournal also empties the journal, so an expectation covers what happened since the
 * previous take, and leaving one out changes the next.
 */
#include <iterator>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/probe.h"

namespace Engine {
namespace {

using LifeCycleTest = ProbeTest;

TEST_F(LifeCycleTest, ALoadedSceneWakesThenStartsInFileOrder) {
    WriteData("scenes/test.json", R"({"objects": [
        {"name": "a", "components": [{"type": "Probe"}], "children": [
            {"name": "off", "components": [{"type": "Probe", "enabled": false}]},
            {"name": "hidden", "active": false, "components": [{"type": "Probe"}]}]},
        {"name": "b", "components": [{"type": "Probe"}]}]})");
    App().LoadScene("test");
    // A disabled component still wakes but is not enabled or started, and one on an inactive
    // object gets nothing. The starts come after both trees have woken.
    EXPECT_EQ(TakeJournal(), "a.Awake a.Enable off.Awake b.Awake b.Enable a.Start b.Start");

    const Ref<SceneObject> a = Scene::FindObject("a");
    a->Destroy();
    // Destroy only marks the object: it lives through the coming frame's updates and goes at the
    // end. The child "off" is destroyed without a Disable because it was never enabled, and
    // "hidden" is silent because it never woke.
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_FALSE(a);
    EXPECT_EQ(TakeJournal(), "a.Update b.Update a.Disable a.Destroy off.Destroy");
}

TEST_F(LifeCycleTest, AwakeAndStartComeOnlyOnce) {
    const Ref<Probe> probe = Running("a");
    probe->GetObject().SetActive(false);
    RunFrames();
    probe->GetObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeJournal(), "a.Disable a.Enable a.Update");
}

TEST_F(LifeCycleTest, AnUpdateMayAddDisableAndDestroyComponents) {
    const Ref<Probe> a = Running("a"), b = Running("b"), c = Running("c");
    // Creating and disabling take effect at once, so b misses its update in this very frame.
    // Destruction waits until the updates are over, so c still gets its own, and then follows the
    // order of the requests: c before a.
    a->hooks["Update"] = [&] {
        SceneObject::Create("new").AddComponent<Probe>();
        b->SetEnabled(false);
        c->Destroy();
        a->GetObject().Destroy();
    };
    RunFrames();
    EXPECT_EQ(TakeJournal(),
              "a.Update new.Awake new.Enable b.Disable c.Update c.Disable c.Destroy a.Disable a.Destroy");
    RunFrames();
    // A component added during an update starts in the next frame, right before its first update.
    EXPECT_EQ(TakeJournal(), "new.Start new.Update");
    // Destroying the component leaves its object in the scene.
    EXPECT_TRUE(Scene::FindObject("c"));
}

TEST_F(LifeCycleTest, WhatOnDestroyMakesOrDestroysGoesInTheSameFrame) {
    const Ref<Probe> a = Running("a"), b = Running("b");
    Ref<Probe> orphan;
    // The child is made under an object that is already being destroyed, and b is condemned during
    // the same clean-up; both must be gone when the frame ends.
    a->hooks["Destroy"] = [&] {
        orphan = SceneObject::Create("orphan", a->GetTransform()).AddComponent<Probe>();
        b->GetObject().Destroy();
    };
    // A frame lasts 1/60 s, so 0.1 s is 6 frames: a is alive after 5 and gone after 7.
    a->GetObject().Destroy(0.1f);
    RunFrames(5);
    EXPECT_TRUE(a);
    RunFrames(2);
    EXPECT_FALSE(a || b || orphan);
    EXPECT_THAT(TakeJournal(), testing::HasSubstr("orphan.Destroy"));
}

TEST_F(LifeCycleTest, WhatADestroyedTreeMovesOutGoesWithIt) {
    for (const char* hook : {"Disable", "Destroy"}) {
        const Ref<Probe> parent = Running("parent");
        const Ref<Probe> child = SceneObject::Create("child", parent->GetTransform()).AddComponent<Probe>();
        const Ref<Probe> grandchild =
            SceneObject::Create("grandchild", child->GetTransform()).AddComponent<Probe>();
        RunFrames();
        // The child leaves the tree while its parent is being torn down, and that must neither
        // save it nor get it destroyed twice.
        parent->hooks[hook] = [&] { child->GetTransform().SetParent(nullptr); };
        parent->GetObject().Destroy();
        RunFrames();
        EXPECT_FALSE(parent || child || grandchild) << hook;
        std::istringstream journal(TakeJournal());
        // The journal is split into words because a plain text search for "child.Destroy" would
        // also hit "grandchild.Destroy".
        const std::vector<std::string> calls{std::istream_iterator<std::string>(journal), {}};
        for (const std::string name : {"child", "grandchild"})
            EXPECT_EQ(std::ranges::count(calls, name + ".Destroy"), 1) << hook << " " << name;
    }
}

TEST_F(LifeCycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    const Ref<Probe> a = Running("a"), b = Running("b");
    // No partner was set, so going through the empty reference throws. The note is written before
    // the hook runs, which is why a.Update is in the journal all the same.
    a->hooks["Update"] = [&] { a->partner->Ring(); };
    RunFrames();
    EXPECT_EQ(TakeJournal(), "a.Update b.Update");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LifeCycleTest, NothingStartsAfterBrokenData) {
    // After a LoadError has been caught, new components still wake and are enabled, but no longer
    // start or update.
    Guarded(nullptr, [] { throw LoadError("broken"); });
    EXPECT_EQ(TakeErrors().size(), 1u);
    SceneObject::Create("a").AddComponent<Probe>();
    RunFrames();
    EXPECT_EQ(TakeJournal(), "a.Awake a.Enable");
}

TEST_F(LifeCycleTest, AFrameRunsItsPhasesInOrderAndCapsItsLength) {
    struct Phases : Probe {
        // Inside a fixed step Delta must give the step's length, not the frame's.
        void FixedUpdate() override { Note(Time::Delta() == 0.02f ? "Fixed" : "WrongStep"); }
        void LateUpdate() override { Note("Late"); }
        Routine Run() {
            co_await NextFrame();
            Note("Routine");
            co_await EndOfFrame();
            Note("End");
        }
    };
    TypeOf<Phases>();
    Phases& phases = SceneObject::Create("p").AddComponent<Phases>();
    phases.StartRoutine(phases.Run());
    phases.CallLater("Ring", 0.0f);
    // Drops the Awake and Enable that AddComponent has just noted.
    TakeJournal();
    Time::SetScale(0.5f);
    App().RunFrame(3.0);
    // Game time moves by 0.05 instead of 3.0 * 0.5 = 1.5. Two fixed steps of 0.02 fit into that
    // and 0.01 is left over. Real time is not capped.
    EXPECT_EQ(TakeJournal(), "p.Start p.Fixed p.Fixed p.Update p.Ring p.Routine p.Late p.End");
    EXPECT_DOUBLE_EQ(Time::Now(), 0.05);
    EXPECT_DOUBLE_EQ(Time::Real(), 3.0);
}

TEST_F(LifeCycleTest, AHeldLoadWaitsAndThenKeepsOnlyWhatAskedToStay) {
    WriteData("scenes/next.json", R"({"objects": [{"name": "fresh", "components": [{"type": "Probe"}]}]})");
    const Ref<Probe> kept = Running("kept"), dropped = Running("dropped");
    kept->GetObject().KeepAcrossScenes();

    const auto load = Scene::LoadAsync("next");
    load->allowActivation = false;
    RunFrames(5);
    // A load that may not activate yet stops at 0.9, and its objects cannot be found even among
    // the inactive ones.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(Scene::FindObject("fresh", Inactive::Include));

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && kept && !dropped && Scene::FindObject("fresh"));
}

}  // namespace
}  // namespace Engine
