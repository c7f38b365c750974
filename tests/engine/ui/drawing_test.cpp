/*
 * Renders real frames and checks the colours of single points in them. The fixture lays a black
 * backdrop first, each test shows its objects over it, Draw captures the screen into the shared
 * frame, and At reads from that frame. A change to the scene is therefore seen only after another
 * Draw.
 */
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui_test.h"

namespace Engine {
namespace {

class UiDrawingTest : public UiTest {
protected:
    // The backdrop makes a point that nothing covers read as black, which the tests rely on.
    UiDrawingTest() {
        Show(R"({ "template": "ui/dimmer", "components": [{ "type": "Image", "color": "#000000" }] })");
    }

    void Draw() { frame = Graphics::CaptureScreen(); }

    /// The colour at a point that is given in canvas units from the middle.
    Vector3 At(float x, float y) const {
        // A unit is half a pixel, so (200, 0) reads the pixel (370, 480).
        const Vector2Int pixel = MIDDLE + Vector2(x, y) * 0.5f;
        const Color color = frame->GetPixel(pixel.x, pixel.y);
        return {color.r, color.g, color.b};
    }

    static auto Is(Color color) { return IsNear(Vector3(color.r, color.g, color.b), 0.03f); }

    std::shared_ptr<Texture> frame;
};

TEST_F(UiDrawingTest, AFillShowsItsShareFromTheRightSide) {
    Show(R"({ "name": "Box", "rect": { "sizeDelta": 400 }, "components": [{ "type": "Image" }] })");
    using enum Image::Fill;
    // The quarters that show, clockwise from the top right.
    const std::tuple<Image::Fill, float, std::string> cases[] = {
        {Right, 0.5f, "..##"},         {Left, 0.5f, "##.."},      {Up, 0.5f, ".##."},
        {Down, 0.5f, "#..#"},          {Clockwise, 0.2f, "#..."}, {Clockwise, 0.7f, "###."},
        {Anticlockwise, 0.4f, "..##"}, {Clockwise, 0.0f, "...."},
    };
    // The box reaches 200 units each way, so each point at 99 lies near the middle of a quarter. A
    // clockwise sweep starts at the top: 0.2 is 72 degrees and passes only the top right point at
    // 45, while 0.7 is 252 degrees and passes those at 45, 135 and 225.
    for (const auto& [fill, amount, expected] : cases) {
        Get<Image>("Box")->fill = fill;
        Get<Image>("Box")->SetFillAmount(amount);
        Draw();
        std::string shown;
        for (const Vector3& seen : {At(99, 99), At(99, -99), At(-99, -99), At(-99, 99)})
            shown += seen.r > 0.5f ? '#' : '.';
        EXPECT_EQ(shown, expected) << EnumName(fill) << " " << amount;
    }
}

TEST_F(UiDrawingTest, SlicesShadowsGroupsAndNestedMasksCombine) {
    Show(R"({ "rect": { "sizeDelta": [800, 400] },
      "components": [{ "type": "Image", "sprite": "ui/panel", "color": "#0000ff" }, { "type": "Mask" },
                     { "type": "Shadow", "effectColor": "#00ff00", "effectDistance": [0, -40] }],
      "children": [
        { "rect": { "sizeDelta": [400, 2000], "anchoredPosition": [300, 0] }, "components": [{ "type": "Mask" }],
          "children": [{ "rect": { "sizeDelta": 4000 }, "components": [{ "type": "Image", "color": "#ff0000" }] }] } ] },
      { "rect": { "anchoredPosition": [0, 600] }, "components": [{ "type": "Image" }, { "type": "CanvasGroup", "alpha": 0.5 }] })");
    Draw();
    EXPECT_THAT(At(-340, 190), Is(Colors::BLUE)) << "a stretched sprite would have a wider corner";
    // The box ends at -200 and its shadow, moved down by 40, at -240. The mask on the same object
    // does not cut the shadow off.
    EXPECT_THAT(At(0, -220), Is(Colors::GREEN));
    // The inner mask spans 100 to 500 across and is far taller than the outer one, so red shows
    // here, but not at a height of 220, where the outer mask has ended.
    EXPECT_THAT(At(200, 0), Is(Colors::RED));
    EXPECT_THAT(At(200, 220), Is(Colors::BLACK));
    EXPECT_THAT(At(394, 194), Is(Colors::BLACK)) << "the mask has the sprite's round corner";
    // White at half alpha over the black backdrop gives 0.5.
    EXPECT_THAT(At(0, 600), Is({0.5f, 0.5f, 0.5f}));
}

TEST_F(UiDrawingTest, ALetterIsCentredOutlinedAndSharpAtAnyScale) {
    Show(R"({ "name": "Letter", "rect": {}, "components": [{ "type": "Label", "text": "I", "fontSize": 100,
              "color": "#00ff00", "outlineWidth": 0.1, "outlineColor": "#ff0000" }] })");
    for (const float scale : {2.0f, 16.0f}) {
        Get("Letter")->SetLocalScale(Vector3(scale));
        Draw();
        // Walks from the middle in steps of one pixel while the colour still contains the ink.
        // Green alone stops at the letter's edge, and red with green goes on through the outline.
        // The limit of 900 keeps the walk on the screen.
        const auto reach = [&](float direction, Vector3 ink) {
            float y = 0.0f;
            while (y < 900.0f && glm::dot(At(0, y * direction), ink) > 0.5f) y += 2.0f;
            return y;
        };
        EXPECT_THAT(At(0, 0), Is(Colors::GREEN));
        const float top = reach(1.0f, {0, 1, 0});
        EXPECT_NEAR(reach(-1.0f, {0, 1, 0}), top, 2.0f + scale);
        // The outline is a tenth of the font size of 100, so 20 units at scale 2 and 160 at scale
        // 16.
        EXPECT_NEAR(reach(1.0f, {1, 1, 0}) - top, 10.0f * scale, 2.0f + scale * 0.5f);
        // Green must turn to red within these six units, or three pixels, however large the letter
        // is.
        EXPECT_THAT(At(0, top - 4.0f), Is(Colors::GREEN));
        EXPECT_THAT(At(0, top + 2.0f), Is(Colors::RED));
    }
}

TEST_F(UiDrawingTest, AWorldCanvasIsSeenThroughTheCamera) {
    // The fixture's black canvas would otherwise cover what the camera sees.
    Scene::FindObject("Canvas")->SetActive(false);
    Spawn(
        R"({ "components": [{ "type": "Camera", "backgroundColor": "#000000", "clear": "Color", "fieldOfView": 90 }] })");
    Spawn(R"({ "rect": { "sizeDelta": 2 }, "position": [0, 0, 10],
               "components": [{ "type": "Canvas", "mode": "World" }, { "type": "Image" }] })");
    Draw();
    // At a distance of 10 and with a field of view of 90 degrees, half the screen's height shows
    // 10 world units. The canvas reaches 1 unit up, a tenth of 960, so its edge lies at 96.
    EXPECT_THAT(At(0, 90), Is(Colors::WHITE));
    EXPECT_THAT(At(0, 102), Is(Colors::BLACK));
}

}  // namespace
}  // namespace Engine
