/*
 * Checks how the crowd is configured, sent off in batches, moved from segment to segment and
 * dressed. The first test works out the difficulty curve on its own, without a game; the others
 * open a course with a harmless trap and a small crowd, then place, send or damage runners and
 * read their flags, animations and materials. Settings that Initialize reads are changed before it
 * is called again.
 */
#include "../game_test.h"
#include "game/crowd/emotion_renderer.h"

namespace Tollan {
namespace {

class PackTest : public GameTest {
protected:
    static std::ptrdiff_t SentCount() {
        return std::ranges::count_if(Crowd().runners, [](const auto& runner) { return runner->sent; });
    }
};

TEST(PackSettingsTest, TheCurveWidensAndThenMeetsItsLimits) {
    PackSettings curve;
    curve.minRunnerSpeed = 2, curve.gainByStepRunnerSpeed = 0.5f, curve.levelStepRunnerSpeed = 4;
    curve.minSendRate = 0.5f, curve.gainByStepSendRate = 0.25f, curve.levelStepSendRate = 10;
    curve.rangeSendRate = 0.5f, curve.minRate = 1, curve.maxRate = 2;
    curve.minPercentageSent = 0.5f, curve.levelCount = 20, curve.rangePercentage = 0.25f;
    curve.minPercent = 0.125f, curve.maxPercent = 0.2f;

    // For level 10 the lowest rate is 0.5 + 0.25 × 10 / 10 = 0.75 and the highest lies 0.5 above
    // it. The top speed grows in whole steps: 10 / 4 gives 2, so 2 + 2 × 0.5 = 3. The share falls
    // with 10 of 20 levels to 0.25. At 30 the lowest rate would be 1.25 but stops at minRate, and
    // the shares stop at 0.125 and 0.2.
    const std::pair<int, std::vector<float>> cases[] = {
        {0, {0.5f, 1.0f, 2, 2, 0.5f, 0.75f}},
        {10, {0.75f, 1.25f, 2, 3, 0.25f, 0.5f}},
        {30, {1.0f, 1.75f, 2, 5, 0.125f, 0.2f}},
        {900, {1.0f, 2.0f, 2, 5, 0.125f, 0.2f}},
    };
    for (const auto& [level, expected] : cases) {
        const Difficulty d = curve.At(level);
        EXPECT_EQ(
            (std::vector{d.minRate, d.maxRate, d.minSpeed, d.maxSpeed, d.minPercentage, d.maxPercentage}),
            expected)
            << level;
    }
}

TEST_F(PackTest, AnOverriderReplacesTheCurveForItsLevelOnly) {
    OpenCourse(HARMLESS, 1, 1);
    const auto overrider = std::make_shared<PackSettingsOverrider>();
    overrider->maxSpeed = 42;
    Crowd().overriders = {overrider};
    Crowd().Initialize();
    // The overrider has not been given this level yet, so it must have no effect.
    EXPECT_EQ(Crowd().maxSpeed, Crowd().settings->At(1).maxSpeed);
    overrider->level = 1;
    Crowd().Initialize();
    EXPECT_EQ(Crowd().maxSpeed, 42);
}

TEST_F(PackTest, ABatchIsOneMoreThanItsShareOfTheLiving) {
    OpenCourse(HARMLESS, 2, 10);
    // The share is taken of all ten living runners, rounded with halves going to the even number,
    // and one is added: 2.5 gives 2 + 1, 0.1 gives 0 + 1 and 1.5 gives 2 + 1, so the totals are 3,
    // 4 and 7. The last batch is limited to the three who are left.
    for (const auto& [share, sentInAll] : {std::pair{0.25f, 3}, {0.01f, 4}, {0.15f, 7}, {1.0f, 10}}) {
        Crowd().Send(share, 3.0f);
        EXPECT_EQ(SentCount(), sentInAll) << share;
    }
}

TEST_F(PackTest, TheLevelMovesOnOnceEverySurvivorStandsAtTheSegmentsEnd) {
    OpenCourse(HARMLESS, 2, 6);
    Game().Play();
    RunSeconds(1);
    // One runner is lost on the way, and the crowd must not wait for him at the segment's end.
    Crowd().runners[0]->Damage();
    RunUntil([] { return Course().currentSegment == 1; });

    // The sent flags are cleared for the new segment, or nobody could be sent again.
    EXPECT_EQ(SentCount(), 0);
    EXPECT_EQ(Crowd().GetTotalCount(), 6);
    for (const auto& runner : Crowd().runners) EXPECT_NEAR(runner->GetTransform().Position().z, 10.0f, 2.0f);
    Play("expect Traps.active false\nuntil Traps.active true 0.1");
}

TEST_F(PackTest, WhenOnePassesTheOthersTurnToHimAndCheer) {
    OpenCourse(HARMLESS, 1, 3);
    PlayWithStandingCrowd();
    RunnerBehaviour& winner = PlaceRunner(0, 6.0f);
    RunnerBehaviour& walker = PlaceRunner(1, 0.0f);
    RunnerBehaviour& stander = PlaceRunner(2, -2.0f);
    // Turned aside first, so that facing forward at the end can only come from turning to the
    // winner.
    stander.GetTransform().SetForward(Axis::RIGHT);
    Crowd().Send(2, 3.0f);
    RunUntil([] { return Game().state == State::LOOSE; });
    RunSeconds(1);

    EXPECT_EQ(winner.anim->StateName(), "Dance");
    EXPECT_EQ(winner.emotions->Shown(), "bicepts");
    for (const RunnerBehaviour* other : {&walker, &stander}) {
        EXPECT_EQ(other->anim->StateName(), "Cheering");
        EXPECT_EQ(other->emotions->Shown(), "clap");
        EXPECT_GT(other->GetTransform().Forward().z, 0.9f);
    }
    EXPECT_FALSE(stander.sent);
}

TEST_F(PackTest, ALargeCrowdShowsNoEmoticons) {
    OpenCourse(HARMLESS, 1, 3);
    // One less than the crowd of three. The search includes inactive objects, so the boards must
    // not exist at all, not merely be hidden.
    Crowd().maxRunnerWithEmotions = 2;
    Crowd().Initialize();
    RunFrames(2);
    EXPECT_FALSE(Scene::FindObject("EmotionBoard", Inactive::Include));
}

TEST_F(PackTest, TheWholeCrowdWearsTheEquippedSkinBurnedOrNot) {
    OpenCourse(HARMLESS, 1, 2);
    // Fetched before the next line replaces the skin, whose new value has no sprite to take it
    // from.
    const auto texture = Library::instance->skins[0].sprite->GetTexture();
    Library::instance->skins[0] = {.texture = texture, .color = Colors::BLUE, .colorOn = true};
    Crowd().runners[1]->Burn();
    Crowd().SetMaterial();

    for (const auto& runner : Crowd().runners)
        EXPECT_EQ(runner->rendererMesh->SharedMaterial()->MainTexture(), texture);
    EXPECT_EQ(Crowd().runners[0]->rendererMesh->SharedMaterial()->GetColor(), Colors::BLUE);
    // The burned runner takes the new texture but keeps the burned colour instead of the skin's
    // blue.
    EXPECT_EQ(Crowd().runners[1]->rendererMesh->SharedMaterial()->GetColor(), Library::instance->burnedColor);
}

}  // namespace
}  // namespace Tollan
