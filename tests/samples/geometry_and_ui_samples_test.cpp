/*
 * Drives the sample scenes the way a user would, with queued mouse input and play scripts, and
 * judges them by screen pixels, grid contents, ray hits or sound. Open loads a sample and gives it
 * two frames to settle, and Click does the same after its input. Several tests first measure the
 * untouched state and compare with it after a reset.
 */
#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "math/bezier/bezier_path.h"
#include "samples/geometry/bezier_curve_demo.h"
#include "samples/geometry/marching_debug_controls.h"
#include "support/sound_test.h"

namespace Orvane::Demos {
namespace {

class DemoSceneTest : public EngineTest {
protected:
    void Open(const std::string& sample) {
        App().LoadScene("samples/" + sample);
        RunFrames(2);
    }

    void Click(int button, Vector2 position) {
        // The move is queued before the press, so that the press lands at the new position.
        Input::QueueMouseMove(position);
        Input::QueueMouseButton(button, true);
        Input::QueueMouseButton(button, false);
        RunFrames(2);
    }
};

TEST_F(DemoSceneTest, PaintStaysWhereItWasSprayedUntilItIsCleared) {
    Open("graffiti");
    const auto pixel = [](int x, int y) {
        const Color color = Graphics::CaptureScreen()->GetPixel(x, y);
        return Vector3(color.r, color.g, color.b);
    };
    const Vector3 wall = pixel(150, 700);
    const Vector3 mirrored = pixel(150, 360);
    // The first stroke runs along y = 700 through x = 150, the second along x = 400 through y =
    // 400, so each sampled pixel lies in the middle of its stroke.
    Play("drag 140 700 160 700 0.2\ntap Green\ndrag 400 390 400 410 0.2\nwait 0.1");
    EXPECT_THAT(pixel(150, 700), IsNear(Vector3(1.0f, 0.28f, 0.34f), 0.1));
    EXPECT_THAT(pixel(400, 400), IsNear(Vector3(0.27f, 0.82f, 0.35f), 0.1));
    EXPECT_EQ(pixel(150, 360), mirrored);
    Play("tap BTN_Clear");
    EXPECT_EQ(pixel(150, 700), wall);
}

TEST_F(DemoSceneTest, TheMouseDigsFillsOrbitsAndZooms) {
    Open("marching_cubes");
    RunSeconds(0.5);
    const auto controls = Scene::FindComponent<MarchingCubesDebugControls>();
    const auto matter = [&] { return controls->m_Grid->GetValueInsideSphere({}, 10); };
    const float whole = matter();
    // This click misses the shape, and a miss must not change the grid at all.
    Click(Input::LEFT_BUTTON, {10, 480});
    EXPECT_EQ(matter(), whole);
    Click(Input::LEFT_BUTTON, {300, 480});
    const float dug = matter();
    EXPECT_LT(dug, whole);
    Click(Input::RIGHT_BUTTON, {300, 480});
    EXPECT_GT(matter(), dug);
    Play("drag 200 400 300 600 0.2\ntap BTN_Reset\nwait 0.5");
    EXPECT_EQ(matter(), whole);

    // Empties the grid, so what the middle button leaves behind is its own ball.
    controls->m_Grid->Dig({}, 10);
    Click(Input::MIDDLE_BUTTON, {});
    const float ball = matter();
    EXPECT_GT(ball, 0.0f);

    controls->m_SphericalCoordinates = {0, 0, 5};
    // With Alt held, the drag orbits and does not dig, which is why the matter must stay equal to
    // `ball`. The scroll brings the camera from distance 5 to 4, and the 300 pixels turn it a
    // quarter round, onto the negative x axis.
    Input::QueueKey(Key::LeftAlt, true);
    Input::QueueMouseScroll(5);
    Play("drag 270 480 570 480 0.2");
    EXPECT_EQ(matter(), ball);
    EXPECT_THAT(Camera::Main()->GetTransform().Position() - controls->m_Grid->GetCenter(),
                IsNear(Vector3(-4, 0, 0), 1e-3));
    // Overshoots on purpose while Alt is still down. The elevation stops at 89.9, just short of
    // the pole, and the distance at twice the grid's height.
    Input::QueueMouseScroll(-100);
    Play("drag 270 900 270 100 0.2");
    EXPECT_THAT(controls->m_SphericalCoordinates,
                IsNear(Vector3(90, 89.9f, 2 * controls->m_Grid->WorldSize().y), 1e-3));
}

TEST_F(DemoSceneTest, ATapDigsTheChosenShapeAndNoMore) {
    Open("marching_squares");
    const auto controls = Scene::FindComponent<MarchingSquaresDebugControls>();
    controls->m_CircleRadius = 0.8f;
    controls->m_RectangleSize = {2.4f, 0.6f};
    controls->m_RectangleRotation = 90;
    // The ray runs from z = -5 to z = 5, through the whole thickness, so no hit means that the
    // spot has been dug out.
    const auto isOpen = [](float x, float y) { return !Physics::Raycast({{x, y, -5}, Axis::FORWARD}, 10); };
    const Vector2 middle = Camera::Main()->WorldToScreenPoint({0, -1, 0});

    Click(Input::LEFT_BUTTON, middle);
    // With a radius of 0.8 around (0, -1), a point 0.5 to the side is inside and one 1.0 below is
    // not.
    EXPECT_TRUE(isOpen(0.5f, -1));
    EXPECT_FALSE(isOpen(0, -2));

    Play("tap BTN_Reset\ntap Diamond");
    Click(Input::LEFT_BUTTON, middle);
    // Turned by 90 degrees, the 2.4 by 0.6 shape reaches 1.2 up and down but 0.3 sideways, so the
    // two results swap.
    EXPECT_FALSE(isOpen(0.5f, -1));
    EXPECT_TRUE(isOpen(0, -2));
}

TEST_F(DemoSceneTest, BeadsLieEvenlyFromOneEndOfThePathToTheOther) {
    Open("bezier");
    const auto path = Scene::FindComponent<BezierCurve::BezierPath>();
    const float spacing = path->GetComponent<BezierCurveDemo>()->m_Spacing;
    Vector3 last = path->GetPointPosition(0);
    for (const Transform* bead : path->GetTransform().Children()) {
        // The exchange returns the previous bead's position and stores this one for the next
        // round. The first bead is measured from the start of the path and must lie on it.
        EXPECT_NEAR(glm::distance(std::exchange(last, bead->Position()), bead->Position()),
                    bead->SiblingIndex() == 0 ? 0.0f : spacing, 0.02f);
    }
    // The rest of the path is shorter than one spacing, so no further bead would fit.
    EXPECT_LT(glm::distance(last, path->GetPointPosition(path->Curve().NumPoints() - 1)), spacing);
}

TEST_F(DemoSceneTest, TheCounterGoesOnAfterATextThatIsNoNumber) {
    Open("counting_text");
    // The "x" is added to the 1500 already in the field. That text is refused with an error and
    // the counter stays at 50; removing the letter makes the same button work.
    Play("tap Target\ntype x\ntap BTN_Go\nwait 1.1\nexpect CountingText.Value 50");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("1500x")));
    Play("tap Target\nkey Backspace\ntap BTN_Go\nwait 1.1\nexpect CountingText.Value 1500");
}

using SpriteBurstSoundTest = SoundTest;

TEST_F(SpriteBurstSoundTest, CoinsAreHeardOnlyAsTheyArrive) {
    App().LoadScene("samples/sprite_burst");
    Play("wait 0.1\ntap BTN_Open");
    // The opening and the flight must be silent for 0.8 s; the sound belongs to the second that
    // follows.
    EXPECT_LT(Listen(0.8).peak, SILENCE);
    EXPECT_GT(Listen(1).peak, 0.01f);
}

}  // namespace
}  // namespace Orvane::Demos
