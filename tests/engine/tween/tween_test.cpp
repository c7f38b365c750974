/*
 * Runs tweens on one box over simulated time and compares its position, rotation and scale with
 * values worked out by hand. Callbacks append words to "notes", whose text then shows which of
 * them ran and in what order. MoveTo eases linearly, so a share of the time is the same share of
 * the way.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // The returned handle may be dropped; the tween keeps running without it.
    Tween MoveTo(float x, float seconds) {
        return Tweens::Move(box, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    float X() const { return box->Position().x; }
    auto Note(const char* word) {
        // Keeps the pointer and not a copy of the text, so the word has to outlive the tween, as a
        // literal does.
        return [this, word] { notes += word; };
    }

    Ref<Transform> box = SceneObject::Create("Box").GetTransform();
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutQuad) {
    const Tween tween = Tweens::Move(box, {10, 0, 0}, 1.0f)
                            .SetDelay(0.5f)
                            .OnStart(&owner, Note("start "))
                            .OnComplete(&owner, Note("complete "))
                            .OnKill(&owner, Note("kill "));
    RunSeconds(0.4);
    EXPECT_EQ(notes, "");
    // Moved during the delay, so the tween must start from 2 and not from 0.
    box->SetPosition({2, 0, 0});
    RunSeconds(0.6);
    // Halfway through its second the default easing has covered 1 - 0.5 * 0.5 = 0.75 of the way: 2
    // + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8.0f, 1e-3);
    RunSeconds(1.0);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(notes, "start complete kill ");
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, LoopsAloneAndAsASequence) {
    // After 0.5 s the second pass of 0.4 s is a quarter done. Restart is at 1 again, Yoyo on its
    // way back at 4 - 1 = 3, and Incremental at 4 + 1 = 5.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const bool inSequence : {false, true}) {
        for (const auto& [type, inSecondPass, atEnd] : cases) {
            SCOPED_TRACE(EnumName(type));
            // The previous case left the box elsewhere, and the tween starts from where it finds
            // it.
            box->SetPosition({});
            (inSequence ? Sequence().Append(MoveTo(4, 0.4f)) : MoveTo(4, 0.4f)).SetLoops(2, type);
            RunSeconds(0.5);
            EXPECT_NEAR(X(), inSecondPass, 1e-3);
            RunSeconds(0.5);
            EXPECT_NEAR(X(), atEnd, 1e-5);
        }
    }
}

TEST_F(TweenTest, SequenceRunsEveryStepOfEveryPassInOrder) {
    // One pass takes 0.6 s: a move until 0.1, a pause until 0.3, a delay until 0.4 and a move
    // until 0.6. At 0.5 s the box is halfway from 1 to 3; at 0.65 s the second pass is halfway
    // from 0 to 1 again.
    Sequence()
        .AppendCallback(&owner, Note("a"))
        .Append(MoveTo(1, 0.1f).OnComplete(&owner, Note("b")))
        .AppendInterval(0.2f)
        .Append(MoveTo(3, 0.2f).SetDelay(0.1f))
        .AppendCallback(&owner, Note("c"))
        .SetLoops(2)
        .OnComplete(&owner, Note("!"));
    RunSeconds(0.5);
    EXPECT_NEAR(X(), 2.0f, 1e-3);
    RunSeconds(0.15);
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    RunSeconds(1.0);
    EXPECT_EQ(notes, "abcabc!");
    // A sequence refuses a step with a loop count of -1.
    EXPECT_THROW(Sequence().Append(MoveTo(0, 1).SetLoops(-1)), std::invalid_argument);
}

TEST_F(TweenTest, PausesAndKeepsItsOwnTime) {
    const Tween tween = MoveTo(1, 1).SetUnscaledTime();
    // This tween follows scaled time, which stands still, so the scale remains 1 while the move
    // goes on.
    Tweens::Scale(box, 5.0f, 1.0f);
    Time::SetScale(0.0f);
    RunSeconds(0.25);
    tween.Pause();
    RunSeconds(1.0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    RunSeconds(0.25);
    // 0.25 s before the pause and 0.25 s after it; the second in between does not count.
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    EXPECT_EQ(box->LocalScale(), Vector3(1));
}

TEST_F(TweenTest, EndsWhenKilledWithItsTargetOrOnAFailure) {
    MoveTo(1, 1).OnKill(&owner, Note("kill ")).OnComplete(&owner, Note("never "));
    RunSeconds(0.5);
    Tweens::Kill(box);
    // The outer function supplies the setter, whose exception ends the tween, so a second of
    // frames logs a single error.
    Tweens::Drive(*box, 1.0f, [] { return [](float) { throw std::runtime_error("broken"); }; });
    RunSeconds(1.0);
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));

    // When the target is destroyed the tween ends without calling OnKill, unlike the explicit Kill
    // above. A sequence outlives the target of its step and still reaches its callback.
    const Tween orphan = MoveTo(2, 1).OnKill(&owner, Note("never "));
    Sequence().Append(MoveTo(3, 0.5f)).AppendCallback(&owner, Note("end"));
    box->GetObject().Destroy();
    RunSeconds(1.5);
    EXPECT_FALSE(orphan.IsAlive());
    EXPECT_EQ(notes, "kill end");
}

TEST_F(TweenTest, OneMadeInACallbackWaitsForTheNextStep) {
    // A tween of zero length finishes in its first step. The one made in its callback must not run
    // in that same step, or x would already be 2 after one frame.
    MoveTo(1, 0).OnComplete(&owner, [this] { MoveTo(2, 0); });
    RunFrames();
    EXPECT_EQ(X(), 1.0f);
    RunFrames();
    EXPECT_EQ(X(), 2.0f);
}

TEST_F(TweenTest, TurnsTheShortWayToAnglesAndTheWholeWayByThem) {
    Tweens::Rotate(box, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // From 0 to 270 the short way is 90 degrees backwards, so halfway is -45, which reads as 315.
    EXPECT_NEAR(box->EulerAngles().y, 315.0f, 0.01);
    RunSeconds(0.6);

    // Both turns act on the box together and must add up instead of overwriting each other.
    // Halfway, it has turned 180 degrees about the world's y axis and 90 about its own x axis.
    Tweens::RotateBy(box, {0, 360, 0}, 1.0f, Space::World).SetEase(Ease::Linear);
    Tweens::RotateBy(box, {180, 0, 0}, 1.0f, Space::Self).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_THAT(box->Up(), IsNear(Axis::RIGHT, 1e-3));
    EXPECT_THAT(box->Forward(), IsNear(-Axis::UP, 1e-3));
}

TEST_F(TweenTest, PunchesAndShakesStayInReachAndEndAtRest) {
    Tweens::PunchScale(box, Vector3(0.5f), 1.0f, 10, 0.0f);
    Tweens::ShakePosition(box, 1.0f, {.strength = {2, 0, 0}});
    Tweens::ShakeRotation(box, 1.0f, {.strength = {0, 0, 30}, .fadeOut = false});
    Bounds moved, grown;
    float lowestUp = 1.0f;
    // 65 frames are a little more than the one second that the tweens last, so the box is at rest
    // afterwards.
    for (int frame = 0; frame < 65; ++frame) {
        RunFrames();
        moved.Include(box->Position());
        grown.Include(box->LocalScale() - 1.0f);
        lowestUp = std::min(lowestUp, box->Up().y);
    }
    // The strength of 2 allows a range of 4, from -2 to 2; fading out has already taken a little
    // off by the time the far side is reached.
    EXPECT_THAT(moved.Size(), IsNear(Vector3(3.8f, 0, 0), 1e-2));
    // With the last argument at 0 the punch does not swing below the resting scale, so the range
    // is 0.5 and not more.
    EXPECT_THAT(grown.Size(), IsNear(Vector3(0.5f), 1e-2));
    // A tilt of 30 degrees about z lowers the up axis to cos 30, about 0.866; without fading the
    // full angle is reached.
    EXPECT_NEAR(lowestUp, std::cos(30 * DEGREES_TO_RADIANS), 1e-2);
    // Compared exactly: the tweens must put back the resting values themselves, not something
    // close to them.
    EXPECT_EQ(box->LocalToWorld(), Matrix4(1.0f));
}

}  // namespace
}  // namespace Engine
