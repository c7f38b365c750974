/*
 * Feeds level indexes to a level bar and compares what it draws with a line of text. Sketch turns
 * the labels, bonus pictures, colours and outlines of the cells into that text, so a case can
 * state a whole group at once. The cell template has to be written before the bar is spawned,
 * because the bar refers to it by name.
 */
#include "frame/level_bar/level_indicator.h"
#include "frame/level_bar/level_progression_manager.h"
#include "support/engine_test.h"

namespace Orvane::LevelProgression {
namespace {

using LevelBarTest = EngineTest;

/// Such as "(6) [7] 8 *": passed, current, still to come, bonus.
std::string Sketch(const LevelProgressionManager& bar) {
    std::string sketch;
    for (const Ref<LevelIndicator>& cell : bar.levelIndicators) {
        // A hidden label counts as no text, so the bonus cell reads "*" alone.
        std::string text = cell->GetText()->GetObject().ActiveSelf() ? cell->GetText()->Text() : "";
        if (cell->bonusPicture->ActiveSelf()) text += "*";
        if (cell->image->color == bar.defaultColor && cell->text->color == bar.textColor_reached)
            text = "(" + text + ")";
        if (cell->GetOutline()->ActiveSelf()) text = "[" + text + "]";
        sketch += (sketch.empty() ? "" : " ") + text;
    }
    return sketch;
}

TEST_F(LevelBarTest, ItShowsTheGroupOfTheLevel) {
    WriteData("templates/cell.json", R"({ "rect": {}, "components": [{ "type": "Image" },
            { "type": "LevelIndicator", "image": "#", "text": "#Number", "bonusPicture": "#Bonus", "selectionOutline": "#Ring" }],
        "children": [{ "name": "Number", "template": "ui/label" }, { "name": "Bonus", "active": false },
                     { "name": "Ring", "template": "ui/icon" }] })");
    Spawn(R"({ "rect": {}, "components": [{ "type": "Image" },
        { "type": "LevelProgressionManager", "parentImage": "#", "filledImage": "#", "templateLevelIndicator": "cell",
          "defaultColor": "#00ff00", "textColor_reached": "#ff0000" }] })");
    LevelProgressionManager& bar = *LevelProgressionManager::instance;

    // Levels count from zero and a group here holds five. Level 7 is therefore the third cell of
    // the second group: two cells are passed and the fill is 2 / 4. Level 4 is the bonus cell,
    // with 4 / 4.
    const std::tuple<int, std::string, float> cases[] = {
        {0, "[1] 2 3 4 *", 0.0f},
        {7, "(6) (7) [8] 9 *", 0.5f},
        {4, "(1) (2) (3) (4) [*]", 1.0f},
    };
    for (const auto& [level, sketch, fill] : cases) {
        bar.Initialize(level);
        RunFrames();
        EXPECT_EQ(Sketch(bar), sketch);
        EXPECT_EQ(bar.filledImage->FillAmount(), fill);
        // The count stays at five after repeated calls, so the cells of the previous group must be
        // gone by the next frame.
        EXPECT_EQ(bar.GetTransform().ChildCount(), 5);
    }
    bar.levelNumberBetweenBonuses = 1;
    // A group length of one is refused with an exception.
    EXPECT_THROW(bar.Initialize(0), std::invalid_argument);
}

}  // namespace
}  // namespace Orvane::LevelProgression
