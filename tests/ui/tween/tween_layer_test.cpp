/*
 * Checks tweens on a canvas item against values worked out for set moments: moves past the
 * screen's edges, chained presets, loops, and the components for appearing, punching and shaking.
 * Place sets up the item, with the given components, before the checks. A recurring rule is that
 * an effect ends on the item's own resting values, even when launched twice, unless a loop is told
 * to keep its value.
 */
#include "engine/device/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/canvas_item_test.h"
#include "ui/tween/tween_loop.h"
#include "ui/tween/tween_presets.h"
#include "ui/tween/tween_widgets.h"

namespace Orvane::Animation::Tweening {
namespace {

using namespace TweenMotionExtensions;
using namespace TweenPresets;
using namespace TweenWidgets;
using enum TweenScreenDirection;
using TweenLayerTest = CanvasItemTest;

TEST_F(TweenLayerTest, FindsThePlaceJustBehindEachEdge) {
    Place();
    item->SetPivot({0.2f, 0.9f});
    item->SetLocalScale({2, 3, 1});
    // Asking for the place must not move the item, so that is checked first; then the item is
    // moved there to read its corners and put back. The uneven pivot and scale make both count.
    const auto cornersBehind = [&](TweenScreenDirection edge) {
        const Vector3 outside = GetOutOfScreenAnchoredPosition(item, edge);
        EXPECT_EQ(item->AnchoredPosition(), HOME);
        item->SetAnchoredPosition(outside);
        const auto corners = item->WorldCorners();
        item->SetAnchoredPosition(HOME);
        return corners;
    };
    // Corner 2 is the top right and corner 0 the bottom left, so the check takes the side of the
    // item that touches the edge from outside.
    EXPECT_NEAR(cornersBehind(Left)[2].x, 0, 1e-2);
    EXPECT_NEAR(cornersBehind(Right)[0].x, Screen::Size().x, 1e-2);
    EXPECT_NEAR(cornersBehind(Up)[0].y, Screen::Size().y, 1e-2);
    EXPECT_NEAR(cornersBehind(Down)[2].y, 0, 1e-2);
    // An unknown direction gives the present position back.
    EXPECT_EQ(cornersBehind(static_cast<TweenScreenDirection>(7)), item->WorldCorners());
    EXPECT_THROW(GetOutOfScreenAnchoredPosition(SceneObject::CreateRect("Loose").GetRect(), Up),
                 std::invalid_argument);
}

TEST_F(TweenLayerTest, SlidesOutToWaitAtHomeAndSlidesBackIn) {
    Place();
    TweenMoveOutOfScreen(item, Left, 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // From 30 to -640 in a second: halfway is (30 - 640) / 2 = -305.
    EXPECT_THAT(item->AnchoredPosition(), IsNear(Vector2(-305, 40), 0.1));
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown());
    EXPECT_THAT(item->AnchoredPosition(), IsNear(HOME, 1e-3));

    TweenMoveInScreen(item, Right, 1.0f, true).SetEase(Ease::Linear);
    RunSeconds(0.2);
    EXPECT_TRUE(IsShown());
    // From 640 back to 30 is 610, and 640 - 610 * 0.2 = 518.
    EXPECT_EQ(item->AnchoredPosition(), Vector2(518, 40));
    RunSeconds(1.0);
    EXPECT_EQ(item->AnchoredPosition(), HOME);
}

TEST_F(TweenLayerTest, PresetsChainInASequence) {
    Place();
    // With moves of 0.3 seconds, the way in starts at 0.3 + 0.2 = 0.5, so the check at 0.65 falls
    // on its middle.
    Sequence()
        .Append(TweenPreset_MoveOutOfScreen_InBack(item, Right))
        .AppendInterval(0.2f)
        .Append(TweenPreset_MoveInScreen_OutBack_ForSequence(item, Right))
        .Append(TweenPreset_ScaleDown_InBack(item))
        .AppendInterval(0.2f)
        .Append(TweenPreset_ScaleUp_Elastic(item));
    RunSeconds(0.4);
    EXPECT_FALSE(IsShown());
    RunSeconds(0.25);
    EXPECT_TRUE(IsShown());
    EXPECT_NEAR(item->AnchoredPosition().x, 640 - 610 * Eased(Ease::OutBack, 0.5f), 0.1);
    RunSeconds(0.55);
    EXPECT_FALSE(IsShown());
    // A foreign scale set during the pause must not be what the elastic preset starts from.
    item->SetLocalScale(Vector3(5));
    RunSeconds(0.2);
    EXPECT_TRUE(IsShown());
    EXPECT_NEAR(item->LocalScale().x, 1.1575f, 1e-3);
    RunSeconds(0.6);
    EXPECT_EQ(item->LocalScale(), Vector3(1));
}

TEST_F(TweenLayerTest, EachLoopRunsAndPutsItsStartBack) {
    const std::tuple<std::string, std::function<float()>, float, float> cases[] = {
        {R"("Translate", "m_Axis": [1, 0, 0], "m_Amplitude": 20)", [&] { return item->AnchoredPosition().x; },
         30, 40},
        {R"("Rotate", "m_Axis": [0, 0, 1], "m_Amplitude": 360)", [&] { return item->Up().y; }, 1, -1},
        {R"("Scale")", [&] { return item->LocalScale().y; }, 1, 1.5f},
        {R"("Color", "m_TargetColor": "#000000")", [&] { return Get<Image>().color.r; }, 1, 0.5f},
        {R"("Fill")", [&] { return Get<Image>().FillAmount(); }, 0.5f, 0.75f},
        {R"("Gradient")", [&] { return Get<Image>().color.g; }, 1, 0.5f},
    };
    for (const auto& [settings, read, start, halfway] : cases) {
        SCOPED_TRACE(settings);
        Place(R"({ "type": "Image", "fillAmount": 0.5 }, { "type": "TweenLoop", "m_AnimationType": )" +
              settings + "}");
        // A run takes 0.5 seconds, so this is the middle of the second one. StartLoop then has to
        // begin again from the true start: from a present 40, Translate would reach 50 instead of
        // 40.
        RunSeconds(0.75);
        EXPECT_NEAR(read(), halfway, 1e-3);
        Get<TweenLoop>().StartLoop();
        RunSeconds(0.25);
        EXPECT_NEAR(read(), halfway, 1e-3);
        Get<TweenLoop>().StopLoop();
        EXPECT_NEAR(read(), start, 1e-5);
    }
}

TEST_F(TweenLayerTest, ALoopWaitsPausesAndMayKeepItsValue) {
    Place(
        R"({ "type": "CanvasGroup" }, { "type": "TweenLoop", "m_AnimationType": "Color", "m_TargetColor": "#00000000",
        "m_DelayOnStart": 1, "m_DelayBetweenLoops": 1, "m_ResetValueOnKill": false })");
    RunSeconds(0.9);
    EXPECT_EQ(Get<CanvasGroup>().alpha, 1.0f);
    RunSeconds(1.0);
    // The run from 1.0 to 1.5 has ended, and the loop is paused at 1.9, within its delay. Resumed
    // for 0.85 it reaches 2.75, the middle of the run from 2.5 to 3.0, and StopLoop leaves the
    // alpha there.
    Get<TweenLoop>().PauseLoop();
    RunSeconds(0.8);
    EXPECT_TRUE(Get<TweenLoop>().Paused());
    EXPECT_NEAR(Get<CanvasGroup>().alpha, 0.0f, 1e-5);
    Get<TweenLoop>().ResumeLoop();
    RunSeconds(0.85);
    Get<TweenLoop>().StopLoop();
    EXPECT_NEAR(Get<CanvasGroup>().alpha, 0.5f, 0.05);
}

TEST_F(TweenLayerTest, ASpritesLoopTakesNewSettingsOnlyWhileItPlays) {
    Place(R"({ "type": "SpriteRenderer" },
             { "type": "TweenLoop", "m_AutoStart": false, "m_AnimationType": "Color", "m_TargetColor": "#FF0000" })");
    TweenLoop& loop = Get<TweenLoop>();
    const Color& color = Get<SpriteRenderer>().color;
    // Changed settings apply to a running loop; without one, validating must not start it.
    loop.OnValidate();
    RunSeconds(0.25);
    EXPECT_EQ(color, Colors::WHITE);

    loop.StartLoop();
    RunSeconds(0.25);
    EXPECT_THAT(Vector2(color.r, color.g), IsNear(Vector2(1, 0.5f), 1e-3));

    loop.m_AnimationType = TweenLoop::AnimationType::Gradient;
    loop.OnValidate();
    RunSeconds(0.25);
    EXPECT_THAT(Vector2(color.r, color.g), IsNear(Vector2(0.5f), 1e-3));
    loop.StopLoop();
    // White is the colour from before the first loop, not the one found when the type changed.
    EXPECT_EQ(color, Colors::WHITE);
}

TEST_F(TweenLayerTest, ALoopNamesWhatItsObjectLacks) {
    Place(
        R"({ "type": "TweenLoop", "m_AnimationType": "Gradient" }, { "type": "TweenLoop", "m_AnimationType": "Fill" })");
    // A canvas group's alpha serves for colour loops but can't take a gradient, hence the third
    // message.
    Place(R"({ "type": "CanvasGroup" }, { "type": "TweenLoop", "m_AnimationType": "Gradient" })");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(
                    "[TweenLoop] Could not find a color property on object Item",
                    "[TweenLoop] Could not find an image component on object Item",
                    "[TweenLoop] Could not find a gradient-applyable color property on object Item"));
}

TEST_F(TweenLayerTest, AppearsAgainWheneverEnabled) {
    Place(R"({ "type": "TweenAppear", "m_Delay": 0.5, "m_ScaleToReach": 2 })");
    // The second round shows that enabling resets the scale to 0 and waits for the delay again.
    for (int round = 0; round < 2; ++round) {
        RunSeconds(0.4);
        EXPECT_EQ(item->LocalScale(), Vector3(0));
        RunSeconds(0.3);
        EXPECT_EQ(item->LocalScale(), Vector3(2));
        item->GetObject().SetActive(false);
        item->GetObject().SetActive(true);
    }
}

TEST_F(TweenLayerTest, OverlappingPunchesAndShakesNeverDrift) {
    Place(
        R"({ "type": "TweenPunchScale", "launchAtStart": true, "loop": true, "delayBetweenAnimation": 0.05 })");
    RunSeconds(1.0);
    EXPECT_GT(item->LocalScale().x, 1.0f);
    Get<TweenPunchScale>().loop = false;
    RunSeconds(1.0);
    EXPECT_EQ(item->LocalScale(), Vector3(1));

    Place(R"({ "type": "TweenShakePosition", "launchAtStart": true, "xShakeValue": 9 })");
    RunSeconds(0.1);
    EXPECT_NE(item->AnchoredPosition(), HOME);
    // Launched in mid-shake, where the item is off its place; it must still settle at HOME, not
    // where this shake began.
    Get<TweenShakePosition>().Shake();
    RunSeconds(0.6);
    EXPECT_THAT(item->AnchoredPosition(), IsNear(HOME, 1e-4));

    Place(
        R"({ "type": "TweenShakeRotation", "launchAtStart": true, "xShakeValue": 0, "yShakeValue": 0, "zShakeValue": 30 })");
    // The shake has to go on while game time stands still.
    Time::SetScale(0.0f);
    RunSeconds(0.25);
    EXPECT_LT(item->Up().y, 0.9f);
    Get<TweenShakeRotation>().stop = true;
    Get<TweenShakeRotation>().ShakeRotation();
    RunSeconds(0.3);
    EXPECT_THAT(item->Up(), IsNear(Axis::UP, 1e-5));
}

}  // namespace
}  // namespace Orvane::Animation::Tweening
