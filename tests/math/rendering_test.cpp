#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "math/rendering/animation_sprite_sheet_override.h"
#include "math/rendering/curved_line_renderer.h"
#include "math/rendering/line_smoother.h"
#include "math/rendering/metaball_blur.h"
#include "math/rendering/screenshot_region.h"
#include "support/engine_test.h"

namespace Orvane::Rendering {
namespace {

using testing::ElementsAre;

class RenderingTest : public EngineTest {
protected:
    /// Makes a 160 x 80 screen, black but for a white top right quarter, at 10 pixels a unit.
    Ref<Camera> ShowWhiteQuarter() {
        Screen::Resize({160, 80});
        Spawn(R"({ "position": [4, 2, 0], "scale": [8, 4, 1], "components": [
            { "type": "MeshRenderer", "mesh": "quad", "materials": ["unlit"] } ] })");
        return Spawn(R"({ "position": [0, 0, -5], "components": [{ "type": "Camera", "orthographic": true,
            "orthographicSize": 4, "clear": "Color", "backgroundColor": "#000000" }] })")
            ->GetComponent<Camera>();
    }

    /// How many pixels of a row through the white quarter's left edge are neither black nor white.
    static int EdgeWidth() {
        const std::vector<Color> row = Graphics::CaptureScreen()->GetPixels(0, 75, 160, 1);
        EXPECT_EQ(row.front(), Colors::BLACK);
        EXPECT_EQ(row.back(), Colors::WHITE);
        return std::ranges::count_if(row, [](Color pixel) { return pixel.r > 0.02f && pixel.r < 0.98f; });
    }
};

TEST_F(RenderingTest, TheBlurSoftensEdgesMoreWithEachPass) {
    auto& blur = ShowWhiteQuarter()->GetObject().AddComponent<Metaballs::MetaballBlur>();
    RunFrames();
    EXPECT_FALSE(blur.Enabled());
    EXPECT_EQ(EdgeWidth(), 0);

    blur.blurShader = Resources::Load<Shader>("blur");
    blur.SetEnabled(true);
    blur.iterations = 0;
    EXPECT_EQ(EdgeWidth(), 4);
    blur.iterations = 1;
    const int afterOnePass = EdgeWidth();
    EXPECT_GT(afterOnePass, 4);
    blur.iterations = 3;
    EXPECT_GT(EdgeWidth(), 2 * afterOnePass);
}

TEST_F(RenderingTest, ARegionKeepsCapturingItsFirstRectangle) {
    const Ref<Camera> camera = ShowWhiteQuarter();
    const Ref<ScreenshotRegion> region = Spawn(R"({ "rect": {},
        "components": [{ "type": "Canvas", "referenceSize": [160, 80] }],
        "children": [{ "rect": { "anchoredPosition": [5, 0], "sizeDelta": [30, 10] },
                       "components": [{ "type": "ScreenshotRegion" }] }] })")
                                             ->GetComponentInChildren<ScreenshotRegion>();
    std::shared_ptr<Texture> shot;
    camera->StartRoutine(region->TakeScreenshotWithCallback([&](const auto& texture) { shot = texture; }));
    EXPECT_FALSE(shot);
    RunFrames();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Size(), Vector2Int(30, 10));
    EXPECT_THAT(shot->GetPixels(9, 4, 2, 2),
                ElementsAre(Colors::BLACK, Colors::BLACK, Colors::BLACK, Colors::WHITE));

    region->GetRect().SetAnchoredPosition({-50, 0});
    camera->backgroundColor = Colors::RED;
    EXPECT_EQ(region->TakeScreenshot(), shot);
    EXPECT_THAT(shot->GetPixels(9, 5, 2, 1), ElementsAre(Colors::RED, Colors::WHITE));
}

TEST_F(RenderingTest, ARegionOnAWorldCanvasIsMeasuredThroughTheCamera) {
    ShowWhiteQuarter();
    const Ref<SceneObject> canvas = Spawn(R"({ "rect": { "sizeDelta": [2.1, 1.1] },
        "components": [{ "type": "Canvas", "mode": "World" }, { "type": "ScreenshotRegion" }] })");
    const std::shared_ptr<Texture> shot = canvas->GetComponent<ScreenshotRegion>()->TakeScreenshot();
    EXPECT_EQ(shot->Size(), Vector2Int(21, 11));
    EXPECT_THAT(shot->GetPixels(10, 6, 2, 1), ElementsAre(Colors::BLACK, Colors::WHITE));
}

TEST_F(RenderingTest, SmoothingAddsPointsOnACurve) {
    const std::vector<Vector3> straight = LineSmoother::SmoothLine(std::array{Vector3(), Axis::UP}, 0.15f);
    ASSERT_EQ(straight.size(), 7u);
    EXPECT_THAT(straight[1], IsNear(Axis::UP / 6.0f, 1e-5f));

    const std::vector<Vector3> peak{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    EXPECT_EQ(LineSmoother::SmoothLine(peak, 0.8f), peak);
    EXPECT_THAT(LineSmoother::SmoothLine(peak, 0.7f).at(3), IsNear(Vector3(1.5f, 0.625f, 0), 1e-5f));
    EXPECT_THROW(LineSmoother::SmoothLine(peak, 0), std::invalid_argument);
}

TEST_F(RenderingTest, ACurvedLineIsRedrawnOnlyWhenItsMarkersMove) {
    WriteData("templates/marker.json", R"({ "components": [{ "type": "CurvedLinePoint" }] })");
    const Ref<SceneObject> rope = Spawn(R"({
        "components": [{ "type": "LineRenderer" }, { "type": "CurvedLineRenderer", "pointTag": "Rope",
                                                     "lineSegmentSize": 1 }],
        "children": [{ "name": "A", "template": "marker", "position": [1, 0, 0] },
                     { "name": "B", "template": "marker", "position": [2, 0, 0], "tag": "Rope" },
                     { "name": "C", "template": "marker", "tag": "Other" },
                     { "name": "D", "template": "marker", "active": false }] })");
    std::vector<Vector3>& line = rope->GetComponent<LineRenderer>()->positions;
    RunFrames();
    EXPECT_THAT(line, ElementsAre(Vector3(1, 0, 0), Vector3(2, 0, 0)));

    line.clear();
    RunFrames();
    EXPECT_TRUE(line.empty());
    rope->GetTransform().Find("B")->SetPosition({4, 0, 0});
    RunFrames();
    EXPECT_EQ(line.size(), 4u);
}

TEST_F(RenderingTest, ACurvedLineWithNoSegmentSizeRunsStraightThroughItsMarkersAndWarnsOnce) {
    WriteData("templates/marker.json", R"({ "components": [{ "type": "CurvedLinePoint" }] })");
    const Ref<SceneObject> rope = Spawn(R"({
        "components": [{ "type": "LineRenderer" }, { "type": "CurvedLineRenderer", "lineSegmentSize": 0 }],
        "children": [{ "name": "A", "template": "marker" },
                     { "name": "B", "template": "marker", "position": [1, 0, 0] },
                     { "name": "C", "template": "marker", "position": [1, 1, 0] }] })");
    auto& curved = *rope->GetComponent<CurvedLineRenderer>();
    const std::vector<Vector3>& line = rope->GetComponent<LineRenderer>()->positions;
    const Ref<Transform> marker = rope->GetTransform().Find("C");
    RunFrames(3);
    EXPECT_THAT(line, ElementsAre(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0)));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("A line segment size of 0 is not above 0: the line is drawn unsmoothed"));

    marker->SetPosition({1, 2, 0});
    RunFrames(3);
    EXPECT_THAT(line, ElementsAre(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 2, 0)));
    EXPECT_TRUE(TakeWarnings().empty());

    // Mended, and then broken again.
    curved.lineSegmentSize = 0.5f;
    marker->SetPosition({1, 1, 0});
    RunFrames();
    EXPECT_EQ(line.size(), 5u);
    curved.lineSegmentSize = -1;
    marker->SetPosition({1, 2, 0});
    RunFrames(3);
    EXPECT_EQ(line.size(), 3u);
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(RenderingTest, SpritesAreSwappedByName) {
    const auto renderers = Spawn(R"({
        "components": [{ "type": "AnimationSpriteSheetOverride",
                         "m_SpriteOverrideDictionary": [["icons/play", "icons/pause"]] }],
        "children": [{ "name": "A", "components": [{ "type": "SpriteRenderer", "sprite": "icons/play" }] },
                     { "name": "B", "components": [{ "type": "SpriteRenderer", "sprite": "icons/star" }] },
                     { "name": "C", "components": [{ "type": "SpriteRenderer" }] }] })")
                               ->GetComponentsInChildren<SpriteRenderer>();
    Spawn<AnimationSpriteSheetOverride>();
    RunFrames(2);
    EXPECT_EQ(renderers[0]->sprite->name, "icons/pause");
    EXPECT_EQ(renderers[1]->sprite->name, "icons/star");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Object Test has no sprite dictionary attached. Please build it in the editor"));
}

}  // namespace
}  // namespace Orvane::Rendering
