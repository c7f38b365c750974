/*
 * Tests the small interface components one at a time, outside the screens they normally belong to.
 * The fixture opens a game with a known level and balance, and SpawnWidget puts an object with the
 * wanted components in the middle of the screen, where TouchMiddle can reach it. Most checks place
 * a value at a moment in simulated time, so the waits in a test have to be read as a running sum.
 * A few tests use the menu's own shine, button and flying coin instead of a spawned object.
 */
#include "../screen_test.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/ui/shadow.h"
#include "engine/ui/slider.h"
#include "game/save/coins.h"
#include "game/screens/hud/inputs.h"
#include "game/screens/hud/responsive_coin_particles.h"
#include "game/screens/widgets/hover_image.h"
#include "game/screens/widgets/size_animation.h"
#include "game/screens/widgets/use_count_layout.h"

namespace Tollan {
namespace {

using testing::ElementsAre;

class WidgetTest : public ScreenTest {
protected:
    // The expected texts start from these numbers: level index 6 is displayed as 7, and the wallet
    // begins at 10.
    WidgetTest() { OpenGame({.level = 6, .coins = 10}); }

    /// An object named "Widget" with these components, in the middle of the screen and above all else.
    Ref<SceneObject> SpawnWidget(const std::string& components) {
        // The argument is pasted between the brackets of a JSON array, so callers pass component
        // objects separated by commas, without brackets of their own.
        Spawn(R"({ "template": "ui/canvas", "components": [{ "type": "Canvas", "sortingOrder": 9 }],
                   "children": [{ "name": "Widget", "rect": { "sizeDelta": 200 }, "components": [)" +
              components + "] }] }");
        // Lets the new components start before a test reads or touches them.
        RunFrames();
        return Scene::FindObject("Widget");
    }

    void TouchMiddle(TouchPhase phase) {
        // The touch is only queued here; it takes effect in the frames run next.
        Input::QueueTouch(0, phase, {270, 480});
        RunFrames();
    }
};

TEST_F(WidgetTest, APerspectiveButtonSinksByItsShadowWhilePressed) {
    const Ref<SceneObject> button =
        SpawnWidget(R"({ "type": "Image" }, { "type": "Shadow", "effectDistance": [4, -8] },
        { "type": "PerspectiveButton", "body": "#", "background": "#", "shadow": "#" })");
    // The button moves by the shadow's own vertical offset of -8 and the shadow is switched off,
    // so it seems to sink onto its background. Lifting the finger has to undo both.
    TouchMiddle(TouchPhase::Began);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalPosition().y, -8.0f);
    EXPECT_FALSE(button->GetComponent<Shadow>()->Enabled());
    TouchMiddle(TouchPhase::Ended);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_TRUE(button->GetComponent<Shadow>()->Enabled());
}

TEST_F(WidgetTest, AShrinkingButtonAndTheTouchRelayFollowTheFinger) {
    const Ref<SceneObject> button = SpawnWidget(
        R"({ "type": "Image" }, { "type": "Button" }, { "type": "OnButtonClick" }, { "type": "Inputs", "activated": true })");
    std::vector<std::string> heard;
    Inputs::OnTouchDown->Add(&owner,
                             [&](Vector2 at) { heard.push_back("down " + std::to_string(int(at.x))); });
    Inputs::OnTouchUp->Add(&owner, [&] { heard.push_back("up"); });

    TouchMiddle(TouchPhase::Began);
    // A move between touching and lifting must neither report another touch nor release the
    // button, so the scale stays at 0.9 and two events are heard in the end.
    TouchMiddle(TouchPhase::Moved);
    EXPECT_EQ(button->GetTransform().LocalScale(), Vector3(0.9f));
    TouchMiddle(TouchPhase::Ended);
    EXPECT_EQ(button->GetTransform().LocalScale(), Vector3(1.0f));
    EXPECT_THAT(heard, ElementsAre("down 270", "up"));
}

TEST_F(WidgetTest, ASizeAnimationReportsEachRunAndEndsAtItsOwnSize) {
    const Ref<SizeAnimation> pulse =
        SpawnWidget(R"({ "type": "SizeAnimation", "curve": [[0, 1], [1, 3, "Linear"]] })")
            ->GetComponent<SizeAnimation>();
    int runs = 0;
    pulse->onAnimationEnd.Add(&owner, [&] { ++runs; });
    RunSeconds(1.5);
    // The curve climbs from 1 to 3 in a second. At 1.5 s the first run is over and the second is
    // halfway: 1 + 2 * 0.5 = 2.
    EXPECT_NEAR(pulse->GetTransform().LocalScale().x, 2.0f, 0.1f);
    // Looping stops in the middle of the second run, which still finishes and is reported, making
    // two. The scale then goes back to the object's own 1, not to the curve's last value of 3.
    pulse->loop = false;
    RunSeconds(2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(pulse->GetTransform().LocalScale(), Vector3(1.0f));
}

TEST_F(WidgetTest, AShineSweepsRestsAndSweepsAgain) {
    // Waits for the end of the sweep under way, then brackets the rest: the gleam is still off
    // after 0.5 s and back on within another 0.2 s.
    Play(R"(until BTN_Play/Body/Shine/Gleam:Image.enabled false 5
            wait 0.5
            expect BTN_Play/Body/Shine/Gleam:Image.enabled false
            until BTN_Play/Body/Shine/Gleam:Image.enabled true 0.2)");
    // The new sweep has to begin again from the far left, not from where the last one stopped.
    EXPECT_LT(Scene::FindObject("Gleam")->GetTransform().LocalPosition().x, -260.0f);
}

TEST_F(WidgetTest, ACountingWalletWaitsThenClimbsCoinByCoinButFallsAtOnce) {
    SpawnWidget(R"({ "type": "Label" }, { "type": "CoinText" })");
    // A gain of nothing must not disturb the text; the wait afterwards keeps its delay apart from
    // that of the real gain.
    Coins::Gain(0);
    RunSeconds(3);
    Coins::Gain(5);
    // The label still shows the old 10 after 2.4 s. By 2.67 s it has climbed to 12, and a second
    // later it has reached 10 + 5 = 15.
    RunSeconds(2.4);
    EXPECT_EQ(TextOf("Widget"), "10");
    RunSeconds(0.27);
    EXPECT_EQ(TextOf("Widget"), "12");
    RunSeconds(1);
    EXPECT_EQ(TextOf("Widget"), "15");
    Coins::Spend(9);
    // 15 - 9 = 6 is reached within 2.55 s, sooner than the climb had got to its second coin, so a
    // loss is not counted down coin by coin.
    RunSeconds(2.55);
    EXPECT_EQ(TextOf("Widget"), "6");
}

TEST_F(WidgetTest, LabelsTellTheLevelTheVersionAndTheFrameRate) {
    for (const auto& [component, text] :
         {std::pair<std::string, std::string>{R"({ "type": "LevelText" })", "LEVEL 7"},
          {R"({ "type": "VersionText", "text": "#" })", "V " + Product::Version()},
          {R"({ "type": "FrameCalculator", "txtFps": "#", "formatedString": "{value} fps" })", "60 fps"}}) {
        const Ref<SceneObject> label = SpawnWidget(R"({ "type": "Label" },)" + component);
        // A little over a second, so the frame counter has a full second to measure. Simulated
        // time runs at 60 frames a second, which is where its text comes from.
        RunSeconds(1.1);
        EXPECT_EQ(TextOf("Widget"), text);
        // Each pass adds one more object named Widget, so the finished one is hidden to keep
        // lookups by name on the newest.
        label->SetActive(false);
    }
}

TEST_F(WidgetTest, WidgetsThatOnlyKeepSettingsLeaveTheirLabelAlone) {
    const Ref<SceneObject> widget = SpawnWidget(R"({ "type": "Label", "text": "As set" },
        { "type": "CoinsIndicator", "text": "#", "gainCoinText": "#" }, { "type": "ShowAdCooldown", "text": "#" },
        { "type": "ResponsiveCoinParticles", "coinsLevelTransform": "#", "coinsOverallTransform": "#" })");
    Coins::Gain(50);
    Play("call CoinsIndicator.Show\ncall ResponsiveCoinParticles.UpdateResponsiveParticles\nwait 1");
    EXPECT_EQ(TextOf("Widget"), "As set");
    // Both target transforms were given as the widget itself, so whichever one is chosen the
    // result is its rectangle.
    EXPECT_EQ(ResponsiveCoinParticles::instance->particleTransform.Get(), &widget->GetRect());
}

TEST_F(WidgetTest, UseDotsAreSpentOneByOne) {
    const Ref<UseCountLayout> dots = SpawnWidget(R"({ "type": "UseCountLayout", "useTemplate": "ui/icon",
        "availableColor": "#00ff00", "usedColor": "#ff0000" })")
                                         ->GetComponent<UseCountLayout>();
    const auto colorOf = [&](int dot) {
        return dots->GetTransform().Child(dot).GetComponent<Image>()->color;
    };
    // A single use needs no dots at all; they appear from two uses on.
    dots->Initialize(1, 0);
    EXPECT_EQ(dots->GetTransform().ChildCount(), 0);
    dots->Initialize(2, 0);
    dots->Use();
    EXPECT_EQ(colorOf(0), Colors::RED);
    EXPECT_EQ(colorOf(1), Colors::GREEN);
    dots->Use();
    // One use more than there are dots. It must do no harm and leave the last dot red.
    dots->Use();
    EXPECT_EQ(colorOf(1), Colors::RED);
}

TEST_F(WidgetTest, SegmentMarkersLeaveTheFirstUnseen) {
    const Ref<SceneObject> strip =
        SpawnWidget(R"({ "type": "SegmentMarkers", "markerTemplate": "ui/icon" })");
    // The second call has to replace the five markers, not add to them. The short wait gives the
    // old ones time to go before children are counted.
    Play("call SegmentMarkers.Initialize 5\ncall SegmentMarkers.Initialize 3\nwait 0.1");
    ASSERT_EQ(strip->GetTransform().ChildCount(), 3);
    // The first marker remains a child and keeps its index; just its image is switched off.
    EXPECT_FALSE(strip->GetTransform().Child(0).GetComponent<Image>()->Enabled());
    EXPECT_TRUE(strip->GetTransform().Child(1).GetComponent<Image>()->Enabled());
}

TEST_F(WidgetTest, DriversEaseASliderAndTurnAndResizeARectangle) {
    const Ref<SceneObject> widget = SpawnWidget(R"({ "type": "Slider" }, { "type": "SliderLerp" },
        { "type": "RotateZAxis", "rt": "#", "speed": 90 }, { "type": "CopyRectTransform", "rectTransform": "#" })");
    Play(R"(set CopyRectTransform.rectTransformToCopy "#BTN_Play"
            call SliderLerp.Set 1
            wait 0.2)");
    EXPECT_NEAR(widget->GetComponent<Slider>()->GetValue(), 0.65f, 0.02f);
    // 90 degrees a second over 13 frames of a sixtieth make 19.5, one frame more than the 12 in
    // the 0.2 s wait.
    EXPECT_NEAR(widget->GetTransform().EulerAngles().z, 19.5f, 1.0f);
    EXPECT_EQ(widget->GetRect().SizeDelta(), Scene::FindObject("BTN_Play")->GetRect().SizeDelta());
}

TEST_F(WidgetTest, AHoveringImageWaitsDriftsAndEndsAtItsTarget) {
    const Ref<SceneObject> image = SpawnWidget(R"({ "type": "HoverImage", "self": "#" })");
    image->GetComponent<HoverImage>()->Set(Scene::FindObject("MenuWallet")->GetRect());
    // Still at the start after 0.4 s, since the drift begins with a pause.
    RunSeconds(0.4);
    EXPECT_THAT(image->GetTransform().Position(), IsNear(Vector3(270, 480, 0), 0.01f));
    RunSeconds(10);
    EXPECT_GT(image->GetTransform().Position().y, 890.0f);
    RunSeconds(10);
    // The image destroys itself on arrival, after which the reference to it tests as false.
    EXPECT_FALSE(image);
}

TEST_F(WidgetTest, TheFlyingCoinRepeatsItsRouteUntilStopped) {
    Play("call SpawnCoins.StartCoinsParticle\nwait 0.45");
    const Ref<Transform> coin = Scene::FindObject("FlyingCoin")->GetTransform();
    EXPECT_GT(coin->Position().y, 800.0f);
    // By 0.45 s the coin is high up, and 0.15 s later it is low again, so it has begun its route
    // anew.
    RunSeconds(0.15);
    EXPECT_LT(coin->Position().y, 450.0f);
    Play("call SpawnCoins.StopCoinsParticle");
    EXPECT_FALSE(IsShown("FlyingCoin"));
}

}  // namespace
}  // namespace Tollan
