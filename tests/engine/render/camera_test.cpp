/*
 * Maps points between world, viewport and screen for perspective, custom and orthographic
 * projections, and checks which camera counts as the main one. The expected figures depend on the
 * screen size, so Screen::Resize comes before the mapping it affects.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, MapsBetweenWorldAndScreen) {
    Screen::Resize({400, 100});
    // The camera looks along +x with -z to its right, so the point lies 10 ahead, 10 right and 5
    // up. Its half of the screen is 200 x 100 pixels from x = 200, giving 200 + 100 * 1.5 = 350
    // and 50 * 1.5 = 75; z is the depth.
    const Ref<Camera> camera = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "components": [
        {"type": "Camera", "fieldOfView": 90, "viewport": [0.5, 0, 0.5, 1]}]})")
                                   ->GetComponent<Camera>();
    const Vector3 point(11, 5, -10);
    const auto expectAt = [&](Vector3 pixel) {
        EXPECT_THAT(camera->WorldToScreenPoint(point), IsNear(pixel, 0.01f));
        EXPECT_THAT(camera->ScreenToWorldPoint(pixel), IsNear(point, 0.01f));
        const Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, point)), IsNear(point, 0.01f));
    };
    expectAt({350, 75, 10});

    Matrix4 oblique = camera->ProjectionMatrix();
    // This shifts x by -0.25 of the half width, 100 pixels, so 350 becomes 325.
    oblique[2][0] = 0.25f;
    camera->SetProjectionMatrix(oblique);
    expectAt({325, 75, 10});

    camera->ResetProjectionMatrix();
    camera->orthographic = true;
    expectAt({400, 100, 10});
}

TEST_F(CameraTest, KeepsItsWidthOnANarrowerScreenAndItsHeightOnAWiderOne) {
    const Ref<Camera> camera = Spawn<Camera>();
    camera->fieldOfView = 90.0f;
    // At aspect 0.25 the width stays as it would be at 0.5: 2.5 to the side at depth 5, hence 10
    // upwards.
    camera->minAspect = 0.5f;
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        Screen::Resize({100, 400});
        EXPECT_THAT(camera->ViewportToWorldPoint({1, 1, 5}), IsNear(Vector3(2.5f, 10, 5), 0.01f));
        Screen::Resize({400, 400});
        EXPECT_THAT(camera->ViewportToWorldPoint({1, 1, 5}), IsNear(Vector3(5, 5, 5), 0.01f));
    }
}

TEST_F(CameraTest, TheMainOneIsTaggedOrElseFirst) {
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> first = Spawn<Camera>(), tagged = Spawn<Camera>();
    tagged->GetObject().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
}

}  // namespace
}  // namespace Engine
