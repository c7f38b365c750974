/*
 * Puts motion components on a test item, lets time run and compares scale, position, rotation or
 * colour with values worked out from the settings. Place sets up the item and its children, then
 * the run calls add up, so a check holds for the total time since the effect began. Stopping
 * midway is tested as well: loops and shakes must give back what they changed, while the shine of
 * a hidden button stays where it was.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/canvas_item_test.h"
#include "ui/motion/shaker.h"
#include "ui/motion/shiny_effect.h"

namespace Orvane::UI::Widgets {
namespace {

using MotionEffectsTest = CanvasItemTest;

TEST_F(MotionEffectsTest, FramesTakeTurns) {
    Place(R"({ "type": "FrameByFrameAnimation" })");
    // The first frame starts hidden and the other two shown, so the animation has to put this
    // right itself. Samples at 0.25, 0.75, 1.25 and 1.75 seconds fall between the changes and give
    // a, b, c and a again.
    Place(R"({ "type": "FrameByFrameAnimation" })",
          R"({ "name": "a", "active": false }, { "name": "b" }, { "name": "c" })");
    std::string shown;
    RunSeconds(0.25);
    for (int turn = 0; turn < 4; ++turn) {
        for (const Transform* frame : item->Children()) {
            if (frame->GetObject().ActiveSelf()) shown += frame->GetObject().name;
        }
        RunSeconds(0.5);
    }
    EXPECT_EQ(shown, "abca");
}

TEST_F(MotionEffectsTest, AButtonBumpsShinesSparklesAndStopsWhenHidden) {
    Place(R"({ "type": "ButtonAnimation", "m_ShinyEffect": "#Shine", "m_StartPos": "#From", "m_EndPos": "#To",
               "m_Sparkle": "#Sparkle", "m_ShouldLoop": true })",
          R"({ "name": "Shine" }, { "name": "Sparkle", "scale": 0 },
             { "name": "From", "position": [-100, 0, 0] }, { "name": "To", "position": [100, 0, 0] })");
    const Transform& shine = item->Child(0);
    const Transform& sparkle = item->Child(1);
    RunSeconds(0.3);
    EXPECT_NEAR(item->LocalScale().x, 1.02f, 1e-3);
    RunSeconds(0.5);
    EXPECT_EQ(item->LocalScale(), Vector3(1));
    EXPECT_NEAR(sparkle.LocalScale().x, 0.0f, 1e-3);
    RunSeconds(0.5);
    EXPECT_NEAR(sparkle.LocalScale().x, 1.0f, 1e-2);
    EXPECT_NEAR(sparkle.EulerAngles().z, 240.0f, 0.1);
    EXPECT_NEAR(shine.LocalPosition().x, 100.0f, 1e-2);

    // 1.9 seconds in, the shine is left of the middle again after it had reached 100, so the
    // second round is under way. Hiding the button there must stop it for good, without a jump to
    // either end.
    RunSeconds(0.6);
    const Vector3 settingOut = shine.LocalPosition();
    EXPECT_LT(settingOut.x, 0.0f);
    item->GetObject().SetActive(false);
    RunSeconds(2.5);
    EXPECT_EQ(shine.LocalPosition(), settingOut);
}

TEST_F(MotionEffectsTest, EachLoopFollowsItsCurveAndRestoresItsStart) {
    const auto tilt = [&] { return item->Up().y; };
    const auto red = [&] { return Get<Image>().color.r; };
    // The period is 2, so 0.5 seconds is a quarter, where a sine stands at 1. Scale gives 1 + 0.1
    // * 2 = 1.2; a turn of 120 * 0.5 = 60 degrees leaves an upward part of cos 60 = 0.5.
    // AbsoluteSin has the size of sin 45 there, hence 1 + 0.1 * 0.707 = 1.07.
    const std::tuple<std::string, std::function<float()>, float> cases[] = {
        {R"("RotationVelocity", "m_RotationSpeed": 120)", tilt, 0.5f},
        {R"("Scale", "m_CurveAmplitude": 0.1, "m_Vector3Multiplier": 2)",
         [&] { return item->LocalScale().x; }, 1.2f},
        {R"("Translate", "m_CurveAmplitude": 5)", [&] { return item->AnchoredPosition().y; }, 50},
        {R"("Fill", "m_LoopCurve": "Linear")", [&] { return Get<Image>().FillAmount(); }, 0.25f},
        {R"("RotateWithCurve", "m_CurveAmplitude": 60)", tilt, 0.5f},
        {R"("Alpha", "m_LoopCurve": "AbsoluteSin", "m_CurveAmplitude": -0.1)",
         [&] { return Get<Image>().color.a; }, 1.07f},
        {R"("SpriteImageColor", "m_TargetColor": "#000000")", red, 0},
    };
    for (const auto& [settings, read, atQuarter] : cases) {
        SCOPED_TRACE(settings);
        Place(
            R"({ "type": "Image" }, { "type": "UILoopAnimation", "enabled": false, "m_CurvePeriod": 2, "m_AnimationType": )" +
            settings + "}");
        // The loop is the last component in the JSON. It starts disabled, so that the start value
        // can be read before the loop changes it.
        Component& loop = *item->GetObject().Components().back();
        const float start = read();
        loop.SetEnabled(true);
        RunSeconds(0.5);
        EXPECT_NEAR(read(), atQuarter, 1e-2);
        loop.SetEnabled(false);
        EXPECT_NEAR(read(), start, 1e-3);
    }
}

TEST_F(MotionEffectsTest, AColourLoopPrefersTheSpriteToTheImage) {
    const std::pair<std::string, Color> cases[] = {{"Alpha", {1, 1, 1, 0}},
                                                   {"SpriteImageColor", Colors::RED}};
    for (const auto& [animation, atQuarter] : cases) {
        SCOPED_TRACE(animation);
        Place(R"({ "type": "Image" }, { "type": "SpriteRenderer" },
                 { "type": "UILoopAnimation", "m_CurvePeriod": 2, "m_CurveAmplitude": -1, "m_TargetColor": "#FF0000",
                   "m_AnimationType": ")" +
              animation + "\" }");
        const Color& color = Get<SpriteRenderer>().color;
        RunSeconds(0.5);
        // Green and alpha tell the two cases apart: an amplitude of -1 takes alpha from 1 to 0,
        // while the blend to red takes green to 0 and leaves alpha alone.
        EXPECT_THAT(Vector2(color.g, color.a), IsNear(Vector2(atQuarter.g, atQuarter.a), 1e-2));
        EXPECT_EQ(Get<Image>().color, Colors::WHITE);

        item->GetObject().SetActive(false);
        EXPECT_EQ(color, Colors::WHITE);
    }
}

TEST_F(MotionEffectsTest, ALoopRestsBetweenPeriodsAndReportsABadSetupOnce) {
    Place(
        R"({ "type": "UILoopAnimation", "m_AnimationType": "Scale", "m_CurveAmplitude": 1, "m_CurvePeriod": 0.99, "m_PeriodDelay": 1 })");
    RunSeconds(1.25);
    // The period ends between frames, at 0.99. The frame at 1.00 gives 1 + sin(2 * PI * 1.00 /
    // 0.99), about 1.06, and this value stays during the rest.
    EXPECT_NEAR(item->LocalScale().x, 1.06f, 0.01);
    // The rest lasts until 2.00, so 2.25 is about a quarter into the next period: 1 + 1 = 2.
    RunSeconds(1.0);
    EXPECT_NEAR(item->LocalScale().x, 2.0f, 0.02);

    // One loop is given no period and the other has no image to fill. Three frames must bring one
    // error for each, not one per frame.
    Place(
        R"({ "type": "UILoopAnimation", "m_AnimationType": "Scale" }, { "type": "UILoopAnimation", "m_AnimationType": "Fill", "m_CurvePeriod": 1 })");
    RunFrames(3);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(item->LocalScale(), Vector3(1));
}

TEST_F(MotionEffectsTest, ShakesOfAnObjectAddUpOrReplaceAndAlwaysReturn) {
    Place(R"({ "type": "Shaker" })");
    const auto isHome = [&] { return glm::distance(item->AnchoredPosition(), HOME) < 1e-3f; };
    Shaker& shaker = Get<Shaker>();
    for (const bool additive : {true, false}) {
        shaker.Shake(1.0f);
        RunFrames();
        shaker.Shake(0.2f, {}, {}, additive);
        RunSeconds(0.5);
        // An added shake leaves the first one running for its full second, so the item is still
        // away. A replacing shake ends the first, and its own 0.2 seconds are over by now.
        EXPECT_EQ(isHome(), !additive);
        RunSeconds(0.6);
        EXPECT_TRUE(isHome());
    }
    shaker.SimpleShake();
    RunFrames(2);
    // No frame runs between hiding and the check, so the return must happen in the deactivation
    // itself.
    item->GetObject().SetActive(false);
    EXPECT_TRUE(isHome());
}

TEST_F(MotionEffectsTest, AShakeOfACameraShiftsOnlyItsView) {
    const Ref<Camera> camera = Spawn<Camera>();
    const Matrix4 projection = camera->ProjectionMatrix();
    camera->GetObject().AddComponent<Shaker>().SimpleShake();
    RunSeconds(0.2);
    EXPECT_NE(camera->ProjectionMatrix(), projection);
    EXPECT_EQ(camera->GetTransform().Position(), Vector3());
    RunSeconds(0.4);
    EXPECT_EQ(camera->ProjectionMatrix(), projection);

    // With a view of 60 degrees, the near plane reaches nearClip * tan(30 degrees) below its
    // middle. A shift by that much moves a point straight ahead from 0.5 to the edge at 0,
    // whatever its depth.
    Shaker::OffsetCameraObliqueness(*camera, 0.0f, camera->nearClip * std::tan(PI / 6));
    EXPECT_THAT(Vector2(camera->WorldToViewportPoint({0, 0, 5})), IsNear(Vector2(0.5f, 0.0f), 1e-4));
}

TEST_F(MotionEffectsTest, AShineSweepsAcrossAndPopsItsStarOnceASweep) {
    Place(
        "",
        R"({ "template": "ui/shine", "components": [{ "type": "ShinyEffect", "m_Delay": 1, "m_Curve": [[0, 0], [2, 1]] }] },
                 { "name": "Star", "components": [{ "type": "ShinyStar", "m_ShinyEffect": "#Shine" }] })");
    const RectTransform& effect = item->Find("Shine/Effect")->GetRect();
    int sweeps = 0;
    Get<ShinyEffect>().OnFinished.Add(&owner, [&] { ++sweeps; });
    EXPECT_EQ(effect.Size(), Vector2(50, 100));
    EXPECT_EQ(effect.LocalPosition().x, -125.0f);
    // One second of delay and half of the two-second curve bring the effect to the middle. Sweeps
    // thus end at 3 and 6 seconds: the star is checked 0.25 seconds after the first, the count
    // shortly after the second.
    RunSeconds(2.0);
    EXPECT_NEAR(effect.LocalPosition().x, 0.0f, 4.0);
    RunSeconds(1.25);
    EXPECT_NEAR(item->Find("Star")->LocalScale().x, 0.5f, 0.05);
    RunSeconds(3.0);
    EXPECT_EQ(sweeps, 2);
    Get<ShinyEffect>().SetEnabled(false);
    RunSeconds(4.0);
    EXPECT_EQ(sweeps, 2);
}

}  // namespace
}  // namespace Orvane::UI::Widgets
