/*
 * Checks the debug tools: that the shipped game lacks them, that the panel applies good input and
 * ignores bad input, and that the photo booth saves its pictures. The panel tests first write a
 * template that switches debug on and then open the game, because the scene is built from the
 * templates on loading. After that they work through taps and typed text, and compare the save
 * record with the running course.
 */
#include "../screen_test.h"
#include "engine/device/device.h"
#include "engine/ui/draw_list.h"
#include "game/debug/debug_in_game.h"

namespace Tollan {
namespace {

class DebugTest : public ScreenTest {
protected:
    void OpenDebugGame(const Data& record) {
        // The shipped template is copied under a second name so that the file replacing it can
        // build on the copy and change just the debug flag.
        WriteData("templates/shipped_managers.json",
                  ReadFile(DataFolder::Find("templates/game/managers.json").value()));
        WriteData(
            "templates/game/managers.json",
            R"({ "template": "shipped_managers", "components": [{ "type": "GameManager", "debug": true }] })");
        OpenGame(record);
        RunSeconds(0.5);
    }

    // Puts the texts straight into the fields, so it can hand the panel input of any form. The
    // panel is looked up after the button has opened it.
    void Apply(const std::string& level, const std::string& coins) {
        Press("BTN_Debug");
        const Ref<DebugInGame> panel = Scene::FindComponent<DebugInGame>();
        panel->lvl->SetText(level);
        panel->coins->SetText(coins);
        Press("BTN_Apply");
        RunSeconds(0.5);
    }
};

TEST_F(DebugTest, TheShippedGameHasNoDebugTools) {
    OpenGame();
    Game().Play();
    RunFrames(2);
    // Hidden objects are searched too, so the panel must be absent and not merely closed.
    EXPECT_FALSE(Scene::FindComponent<DebugInGame>(Inactive::Include));
    EXPECT_FALSE(IsShown("FrameRate"));
}

TEST_F(DebugTest, ThePanelSetsTheBalanceTheLevelTheSkinsAndTheHiddenButton) {
    OpenDebugGame({.coins = 999});
    Press("BTN_Debug");
    Play("tap LevelField\ntype 3\ntap CoinsField\ntype 250\ntap AllSkins\ntap HideButton");
    Press("BTN_Apply");
    EXPECT_EQ(TextOf("MenuWallet"), "250");
    // The panel counts levels from 1 and the game from 0, so a typed 3 becomes index 2.
    EXPECT_EQ(Course().index, 2);
    EXPECT_EQ(Save::data->level, 2);
    EXPECT_EQ(Save::data->skins.size(), 18u);
    EXPECT_EQ(Banner(), "All skins unlock!");

    RunSeconds(0.5);
    Press("BTN_Play");
    EXPECT_TRUE(IsShown("FrameRate"));
    const Transform& button = Screens().BTN_ActivateTraps->GetTransform();
    int drawnParts = 0;
    for (const DrawStep& step : ListDrawSteps(Canvas::Mode::Overlay)) {
        if (!step.graphic || !step.rect->IsWithin(button)) continue;
        ++drawnParts;
        // Either factor may be zero, as both multiply into what is seen. The button is invisible
        // but must still take the tap below.
        EXPECT_EQ(step.alpha * step.graphic->color.a, 0.0f) << step.rect->GetObject().name;
    }
    // Without a minimum the loop would also pass if it had found nothing to draw.
    EXPECT_GE(drawnParts, 3);  // The face, the bolt and the label.
    Press("BTN_ActivateTraps");
    EXPECT_FALSE(IsShown("BTN_ActivateTraps"));
}

TEST_F(DebugTest, NonsenseInThePanelChangesNothing) {
    OpenDebugGame({.level = 3, .coins = 70});
    // The pairs try empty text, numbers below the allowed range, a word, fractions and numbers too
    // large for an int. Level and coins must both keep their starting values.
    for (const auto& [level, coins] :
         {std::pair{"", ""}, {"0", "-1"}, {"-2", "lots"}, {"2.5", "1.5"}, {"99999999999", "99999999999"}}) {
        Apply(level, coins);
        EXPECT_EQ(Save::data->coins, 70) << coins;
        EXPECT_EQ(Save::data->level, 3) << level;
        EXPECT_EQ(Course().index, 3) << level;
    }
}

TEST_F(DebugTest, ABoothPhotographsEachChildAlone) {
    Spawn(
        R"({ "components": [{ "type": "Booth" }], "children": [{ "name": "Left" }, { "name": "Right" }] })");
    // The booth shows its children in turn: only Left after 0.25 seconds, only Right after 0.75.
    // Each picture is named after its child.
    RunSeconds(0.25);
    EXPECT_TRUE(IsShown("Left") && !IsShown("Right"));
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("Right") && !IsShown("Left"));
    for (const char* file : {"Left.png", "Right.png"})
        EXPECT_TRUE(std::filesystem::exists(Device::Current().DesktopFolder() / file)) << file;
}

}  // namespace
}  // namespace Tollan
