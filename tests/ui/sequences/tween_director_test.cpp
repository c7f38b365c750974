/*
 * Counts completed sequences and watches the input lock while directors of blocking and harmless
 * timelines play, overlap, get interrupted or start again. The completion event belongs to the
 * class, so the fixture's counter takes in the ends of all directors in a test.
 */
#include "ui/sequences/tween_director.h"

#include "ui/timeline_test.h"

namespace Orvane::Animation::Tweening {
namespace {

class TweenDirectorTest : public TimelineTest {
protected:
    TweenDirectorTest() {
        TweenDirector::OnSequenceCompleted->Add(&owner, [this] { ++completions; });
    }

    Ref<TweenDirector> SpawnSequence(float seconds, bool blocks = true) {
        return SpawnPlayer<TweenDirector>(
            fmt::format(R"({{ "type": "TweenTimelineAsset", "ShouldDisableInput": {},
            "tracks": [{{ "clips": [{{ "duration": {} }}] }}] }})",
                        blocks, seconds));
    }

    int completions = 0;
};

TEST_F(TweenDirectorTest, InputIsOffUntilEveryBlockingPlayHasEnded) {
    const auto brief = SpawnSequence(0.2f);
    const auto lengthy = SpawnSequence(0.5f);
    const auto harmless = SpawnSequence(1.0f, false);
    // Longer than the longest sequence, to show that none plays unasked.
    RunSeconds(1.5);
    EXPECT_EQ(completions, 0);

    for (const auto& director : {brief, lengthy, harmless}) director->Play();
    EXPECT_TRUE(input->Enabled());
    RunSeconds(0.4);
    EXPECT_FALSE(input->Enabled());
    // Only brief has ended by 0.4 seconds; lengthy holds the lock until 0.5, and harmless plays on
    // without one.
    EXPECT_EQ(completions, 1);
    RunSeconds(0.2);
    EXPECT_TRUE(input->Enabled());
    RunSeconds(1.0);
    EXPECT_EQ(completions, 3);
}

TEST_F(TweenDirectorTest, TheLockComesBackHoweverAPlayEnds) {
    const std::pair<const char*, void (*)(TweenDirector&)> interruptions[] = {
        {"played twice", [](TweenDirector& director) { director.Play(); }},
        {"stopped", [](TweenDirector& director) { director.Stop(); }},
        {"deactivated", [](TweenDirector& director) { director.GetObject().SetActive(false); }},
        {"destroyed", [](TweenDirector& director) { director.GetObject().Destroy(); }},
        {"played while inactive", [](TweenDirector& director) {
             director.GetObject().SetActive(false);
             director.Play();
         }}};
    for (const auto& [name, interrupt] : interruptions) {
        const auto director = SpawnSequence(0.3f);
        director->Play();
        RunSeconds(0.1);
        EXPECT_FALSE(input->Enabled()) << name;
        interrupt(*director);
        // 0.1 + 0.3 seconds go past the end of an undisturbed play. A second Play during the first
        // must not leave a lock behind.
        RunSeconds(0.3);
        EXPECT_TRUE(input->Enabled()) << name;
    }
}

TEST_F(TweenDirectorTest, AListenerMayPlayTheSameDirectorAgain) {
    const auto director = SpawnSequence(0.3f);
    TweenDirector::OnSequenceCompleted->Add(&owner, [&] {
        // The fixture's handler was added first and has counted this end already, so the first
        // completion starts one more play and the second none. The replay runs from about 0.3 to
        // 0.6 seconds.
        if (completions == 1) director->Play();
    });
    director->Play();
    RunSeconds(0.5);
    EXPECT_FALSE(input->Enabled());
    RunSeconds(0.3);
    EXPECT_TRUE(input->Enabled());
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenDirectorTest, AnAssetOfAnotherKindIsAnError) {
    EXPECT_THROW(SpawnPlayer<TweenDirector>("{}")->Play(), std::runtime_error);
}

}  // namespace
}  // namespace Orvane::Animation::Tweening
