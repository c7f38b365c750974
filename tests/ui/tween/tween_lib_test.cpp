/*
 * Runs coroutine tweens on a canvas item, a camera, a sprite and a material and samples the values
 * they set. The first test records the clock that the driver passes on; the second runs a table of
 * operations, reading a value after 0.1 seconds and again after the end.
 */
#include "ui/tween/tween_lib.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "support/canvas_item_test.h"

namespace Orvane::Animation::TweenLib {
namespace {

using TweenLibTest = CanvasItemTest;

TEST_F(TweenLibTest, TheDriverStepsOnceAFrameAndEndsOnTheCurvesLength) {
    Place();
    std::vector<float> clocks;
    const auto record = [&](float clock) { clocks.push_back(clock); };
    RunFrames();
    // Speed 3 moves the clock on by 0.05 a frame. After 0.1 the next step would be 0.15, which is
    // cut to the curve's length of 0.125. The empty curve gives one call with 0, the second zero
    // in the list.
    item->StartRoutine(Tween(record, AnimationCurve::Linear(0, 0, 0.125f, 1), 3.0f));
    item->StartRoutine(Tween(record, AnimationCurve()));
    RunSeconds(1.0);
    EXPECT_THAT(clocks, testing::Pointwise(testing::FloatEq(), {0.0f, 0.0f, 0.05f, 0.1f, 0.125f}));
}

TEST_F(TweenLibTest, EachOperationFollowsOrClampsAnOvershoot) {
    // Rises to 2 in half a second, so it stands at 0.4 after 0.1. A field of view from 40 to 60 is
    // then 40 + 20 * 0.4 = 48 and stops at 60, while a move by 10 from 30 follows the overshoot to
    // 30 + 20 = 50.
    const Curve over = AnimationCurve::Linear(0, 0, 0.5f, 2);
    const Ref<Camera> camera = Spawn<Camera>();
    const Ref<SpriteRenderer> sprite = Spawn<SpriteRenderer>();
    const auto material = std::make_shared<Material>();
    const auto angle = [&] { return item->EulerAngles().z; };
    const auto scale = [&] { return item->LocalScale().y; };
    const auto x = [&] { return item->AnchoredPosition().x; };
    const Vector3 z(0, 0, 1);
    // The routines are made by functions because Place sets up the item anew for the next case:
    // components are looked up when the case runs, not when the table is built.
    const std::tuple<std::function<Routine()>, std::function<float()>, float, float> cases[] = {
        {[&] { return ChangeCameraFieldOfView(camera, 40, 60, over); }, [&] { return camera->fieldOfView; },
         48, 60},
        {[&] { return ChangeCameraSize(camera, 0, 5, over); }, [&] { return camera->orthographicSize; }, 2,
         5},
        {[&] { return ChangeColor(Get<Image>(), Colors::BLACK, Colors::RED, over); },
         [&] { return Get<Image>().color.r; }, 0.4f, 1},
        {[&] { return ChangeColor(sprite, Colors::BLACK, Colors::RED, over); },
         [&] { return sprite->color.r; }, 0.4f, 1},
        {[&] { return SetShaderFloat(material, Shader::PropertyId("_Glow"), 0, 5, over); },
         [&] { return material->GetFloat("_Glow"); }, 2, 5},
        {[&] {
             return Resize(item, {100, 100}, over);
         },
         [&] { return item->Size().x; }, 160, 100},
        {[&] { return Rotate(item, z, 90, Space::World, over); }, angle, 18, 90},
        {[&] { return Rotate(item, Euler(z * 50.0f), Space::Self, over); }, angle, 40, 50},
        {[&] { return AbsoluteRotate(item, z, 50, over); }, angle, 20, 100},
        {[&] { return Scale(item); }, scale, 0.1f, 1},
        {[&] { return Scale(item, Vector3(1), Vector3(6), over); }, scale, 3, 6},
        {[&] { return Scale(item, 5, Axis::Y, over); }, scale, 2, 10},
        {[&] {
             return Translate(item, {10, 0, 0}, over, Space::Self);
         },
         x, 34, 50},
        {[&] { return TranslateTo(item, item->Parent(), over); }, x, 18, -30},
        {[&] { return TranslateTo(item, Vector2(40, 0), over); }, x, 34, 50},
        {[&] { return SetUIAlpha(Get<Graphic>(), over); }, [&] { return Get<Image>().color.a; }, 0.4f, 2},
        {[&] { return SetUIAlpha(item->GetObject()); }, [&] { return Get<CanvasGroup>().alpha; }, 0.1f, 1},
        {[&] { return Fill(Get<Image>()); }, [&] { return Get<Image>().FillAmount(); }, 0.1f, 1},
    };
    RunFrames();
    for (int index = 0; const auto& [make, read, early, end] : cases) {
        SCOPED_TRACE(index++);
        Place(R"({ "type": "Image" })");
        item->StartRoutine(make());
        RunSeconds(0.1);
        EXPECT_NEAR(read(), early, 1e-2);
        // 1.1 seconds in total go past both the half-second curve and the default one.
        RunSeconds(1.0);
        EXPECT_NEAR(read(), end, 1e-3);
    }
}

}  // namespace
}  // namespace Orvane::Animation::TweenLib
