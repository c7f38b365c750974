/*
 * Moves fingers over a sample scene and checks two virtual joysticks and a tool that draws lines.
 * Each test takes its component from the scene, sends touch phases at pixel positions and reads
 * the resulting direction, placement or line points. Endings other than a plain release are
 * covered too, such as a joystick switched off during a drag.
 */
#include "engine/physics/collider_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "input/draw_line.h"
#include "input/joysticks/movable_virtual_joystick.h"
#include "input/joysticks/stretchable_joystick.h"
#include "input/touch_test.h"

namespace Orvane::Controls {
namespace {

using enum TouchPhase;

/// A pixel is 2 units of the canvas and 0.02 of the world.
class JoystickTest : public TouchTest {
protected:
    JoystickTest() { LoadSample("joysticks"); }
};

TEST_F(JoystickTest, TheMovableOneLandsUnderTheFingerAndIsPulledByItsRim) {
    auto& joystick = *Get<MovableVirtualJoystick>("MovableJoystick");
    int moves = 0, releases = 0;
    joystick.OnJoystickMove.Add(&owner, [&] { ++moves; });
    joystick.OnJoystickReleased.Add(&owner, [&] { ++releases; });

    Finger(Began, {100, 100});
    Finger(Moved, {135, 100});
    EXPECT_THAT(joystick.NormalizedDirection(), IsNear(Vector2(0.5f, 0), 1e-4f));
    Finger(Moved, {100, 100});
    EXPECT_EQ(joystick.NormalizedDirection(), Vector2());
    // 35 pixels gave half of the full direction, so the rim is 70 pixels out. At 140 the base is
    // pulled 70 up, to y 170, the stick stays on the rim at 240, and the length is held at 1.
    Finger(Moved, {100, 240});
    EXPECT_THAT(joystick.NormalizedDirection3D(), IsNear(Axis::FORWARD, 1e-4f));
    EXPECT_THAT(joystick.m_Joystick->Position(), IsNear(Vector3(100, 170, 0), 0.01f));
    EXPECT_THAT(joystick.m_Stick->Position(), IsNear(Vector3(100, 240, 0), 0.01f));
    RunFrames(3);
    Finger(Ended, {100, 240});
    // The five finger calls alone cannot make seven moves, so a resting finger goes on raising the
    // event as frames pass.
    EXPECT_EQ(moves, 7);
    EXPECT_EQ(joystick.m_Stick->AnchoredPosition(), Vector2());

    Finger(Began, {100, 100});
    // Switching the object off ends the drag without a release event, and the finger's later end
    // must not raise one either.
    joystick.GetObject().SetActive(false);
    EXPECT_FALSE(joystick.IsDragging());
    Finger(Ended, {100, 100});
    EXPECT_EQ(releases, 1);
}

TEST_F(JoystickTest, TheStretchableOneSpansTheDragAndShrinksAway) {
    auto& joystick = *Get<StretchableJoystick>("StretchableJoystick");
    const Image& band = *Get<Image>("Band");
    Play("tap 400 100");
    EXPECT_FALSE(band.Enabled()) << "a tap must not leave it on the screen";

    Finger(Began, {400, 100});
    // The drag is (42, 56), which is 70 pixels long, hence the direction (0.6, 0.8). On the band
    // it spans y 70 to 210, or 140 units at 2 to a pixel.
    Finger(Moved, {442, 156});
    EXPECT_THAT(joystick.NormalizedDirection(), IsNear(Vector2(0.6f, 0.8f), 1e-4f));
    EXPECT_NEAR(band.material->GetFloat("_Ratio"), 2.0f, 1e-4f);
    EXPECT_THAT(band.GetRect().TransformPoint({0, 70, 0}), IsNear(Vector3(400, 100, 0), 0.01f));
    EXPECT_THAT(band.GetRect().TransformPoint({0, 210, 0}), IsNear(Vector3(442, 156, 0), 0.01f));

    Finger(Ended, {442, 156});
    EXPECT_EQ(joystick.NormalizedDirection(), Vector2());
    RunSeconds(0.2);
    // The direction is reset at once, while the band is still shrinking after 0.2 s and gone by
    // 0.4 s.
    EXPECT_TRUE(band.Enabled());
    RunSeconds(0.2);
    EXPECT_FALSE(band.Enabled());
    Finger(Began, {400, 100});
    EXPECT_EQ(joystick.NormalizedDirection(), Vector2()) << "the last drag's direction is forgotten";

    Finger(Moved, {442, 156});
    joystick.SetEnabled(false);
    Finger(Ended, {442, 156});
    joystick.SetEnabled(true);
    EXPECT_EQ(joystick.NormalizedDirection(), Vector2()) << "it missed the release while it was disabled";
    EXPECT_FALSE(band.Enabled());
}

TEST_F(JoystickTest, TheFingerLineFollowsOneFingerInsideItsRegion) {
    auto& lines = *Get<DrawLine::DrawLine>("Lines");
    Finger(Began, {270, 480});
    Finger(Began, {100, 600}, 1);
    Finger(Moved, {200, 600}, 1);
    Finger(Ended, {200, 600}, 1);
    // The move of 4 pixels and the one to y 900 leave no point. The last is 50 and 100 pixels from
    // the start, which is (1, 2) in the world. The line begins with its start point twice.
    for (const Vector2& to : {Vector2(274, 480), Vector2(270, 900), Vector2(320, 580)}) Finger(Moved, to);
    EXPECT_THAT(
        Get<LineRenderer>("Line")->positions,
        ElementsAre(IsNear(Vector3(), 1e-4f), IsNear(Vector3(), 1e-4f), IsNear(Vector3(1, 2, 0), 1e-4f)));
    EXPECT_EQ(Get<EdgeCollider2D>("Line")->Points().size(), 3u);

    lines.Clear();
    RunFrames();
    // The finger is still down when the line is cleared, so its remaining events arrive with no
    // line to extend.
    Finger(Moved, {400, 600});
    Finger(Ended, {400, 600});
    lines.m_EraseOnNewDraw = true;
    Play("tap 100 500\ntap 200 500\nexpect Lines:Transform.childCount 1");
    lines.m_EraseOnRelease = true;
    Play("tap 100 500\nexpect Lines:Transform.childCount 0");
}

}  // namespace
}  // namespace Orvane::Controls
