/*
 * Checks the sizes and positions that canvases, rows, columns, grids and shrinking labels arrive
 * at. Each test shows a small tree, changes a text, a position or the screen where needed, runs a
 * frame so that the layout can settle, and compares exact boxes. The expected numbers follow from
 * padding, spacing and shares, so a change to any of these in the JSON shifts them.
 */
#include "engine/ui/layout/layout.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "ui_test.h"

namespace Engine {
namespace {

class LayoutTest : public UiTest {
protected:
    /// Left, top, width and height, from the top left of its parent.
    static Vector4 Box(std::string_view name) {
        // Offsets count upwards, so the top edge changes its sign to become a distance down from
        // the top.
        const Ref<RectTransform> rect = Get(name);
        return {rect->OffsetMin().x, -rect->OffsetMax().y, rect->Size()};
    }
};

TEST_F(LayoutTest, ACanvasCoversAnyScreenAndHoldsTheReferenceSize) {
    Show(R"({ "name": "Inner", "template": "ui/canvas" })");
    // The scale is the smaller of width / 1080 and height / 1920. At 540 x 1260 the width decides
    // with 0.5 and the canvas grows to 2520 units in height; at 1440 x 1920 the height decides
    // with 1 and it grows in width.
    for (const auto& [screen, units] : {std::pair<Vector2, Vector2>{{540, 960}, {1080, 1920}},
                                        {{540, 1260}, {1080, 2520}},
                                        {{1440, 1920}, {1440, 1920}}}) {
        Screen::Resize(screen);
        RunFrames();
        EXPECT_THAT(Get("Inner")->Size(), IsNear(units, 0.01f));
        EXPECT_THAT(Get("Inner")->WorldCorners()[0], IsNear(Vector3(), 0.01f));
        EXPECT_THAT(Get("Inner")->WorldCorners()[2], IsNear(Vector3(screen, 0), 0.01f));
        EXPECT_FLOAT_EQ(Get<Canvas>("Inner")->ScaleFactor(), screen.x / units.x);
    }
}

TEST_F(LayoutTest, ARowSharesItsRoomAndSkipsWhatIsHiddenOrIgnored) {
    Show(R"({ "name": "Row", "rect": { "sizeDelta": [1000, 200] },
      "components": [{ "type": "RowLayout", "padding": [10, 20, 30, 40], "spacing": 30, "alignment": "BottomLeft" }],
      "children": [
        { "name": "Own", "rect": { "pivot": [1, 0] } }, { "rect": {}, "active": false },
        { "rect": {}, "components": [{ "type": "LayoutItem", "ignored": true }] },
        { "name": "One", "rect": {}, "components": [{ "type": "LayoutItem", "grow": 1, "height": 50 }] },
        { "name": "Three", "rect": {}, "components": [{ "type": "LayoutItem", "grow": 3 }] } ] })");
    // The padding is left, bottom, right, top. Of 1000 units, 40 go to padding, 60 to two gaps and
    // 100 to Own, which leaves 800 to share as 200 and 600. One starts at 10 + 100 + 30 = 140, and
    // its top is at 200 - 20 - 50 = 130. The pivot of Own makes no difference.
    EXPECT_EQ(Box("Own"), Vector4(10, 80, 100, 100));
    EXPECT_EQ(Box("One"), Vector4(140, 130, 200, 50));
    EXPECT_EQ(Box("Three"), Vector4(370, 80, 600, 100));

    Get("Own")->SetAnchoredPosition({});
    RunFrames();
    EXPECT_EQ(Get("Own")->AnchoredPosition(), Vector2()) << "an animated child is left alone";
    // Moving a child does not set off a layout, so only an explicit rebuild puts it back.
    LayoutController::Rebuild(*Get("Row"));
    EXPECT_EQ(Box("Own"), Vector4(10, 80, 100, 100));
}

TEST_F(LayoutTest, NestedContentSettlesWithinAFrame) {
    Show(R"({ "name": "Column", "rect": { "sizeDelta": [330, 0] },
      "components": [{ "type": "ColumnLayout", "childWidth": "Fill", "childHeight": "Content" }, { "type": "ContentFitter" }],
      "children": [
        { "name": "Text", "rect": {}, "components": [{ "type": "Label", "fontSize": 100, "lineSpacing": 1 }] },
        { "name": "Grid", "rect": {}, "components": [{ "type": "GridLayout", "spacing": 10, "alignment": "Top" }],
          "children": [{ "rect": {} }, { "rect": {} }, { "rect": {} }, { "name": "Fourth", "rect": {} }] } ] })");
    Get<Label>("Text")->SetText("three short lines");
    RunFrames();
    // The text wraps into three lines of 100. The grid fits three cells across, 320 of 330 units,
    // so four cells need two rows, 210 in height, and the column is 510. The spare 10 units are
    // split, which puts Fourth at 5.
    EXPECT_EQ(Get("Column")->Size().y, 510.0f);
    EXPECT_EQ(Box("Grid"), Vector4(0, 300, 330, 210));
    EXPECT_EQ(Box("Fourth"), Vector4(5, 110, 100, 100));
}

TEST_F(LayoutTest, ALongCaptionShrinksInsideItsButton) {
    Show(R"({ "template": "ui/icon_button" })");
    const Ref<Label> label = Get<Label>("Label");
    label->SetText("Belohnung verdreifachen");
    RunFrames();
    EXPECT_LE(label->GetRect().WorldCorners()[2].x, Get("Button")->WorldCorners()[2].x);
    EXPECT_LE(label->Lines().size.x, label->GetRect().Size().x + 0.1f);
    // The text should shrink no further than it must, so it still fills almost the whole width.
    EXPECT_GT(label->Lines().size.x, label->GetRect().Size().x * 0.95f);
}

}  // namespace
}  // namespace Engine
