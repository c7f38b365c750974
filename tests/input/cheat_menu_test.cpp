/*
 * Drives the debug cheat menu by touch script and checks which values reach the cheat methods. The
 * fixture registers a set of test cheats, spawns the menu and opens it; taps and typed text on a
 * row then call a static method, which appends its argument to one shared list that the tests
 * empty and compare. The last two tests use the plain touch fixture, for the cheat that hides the
 * UI and for the menu inside the real game.
 */
#include <climits>

#include "engine/core/culture.h"
#include "engine/reflect/registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "input/cheat_menu/cheat_menu_canvas.h"
#include "input/cheat_menu/toggle_ui_default_cheat.h"
#include "input/touch_test.h"

namespace Orvane::DebugTools {
namespace {

// The cheats are static methods with no fixture to write to, so what they receive is gathered
// here. TakeSent empties it, and a check therefore sees just the calls since the one before.
ClassWide<Value::List> sent;

/// Their names put them at the top of the menu.
struct TestCheats {
    // The order here differs from the order of the titles on purpose of the listing test, which
    // expects rows sorted by title and not by registration.
    static void Reflect(Type<TestCheats>& type) {
        type.StaticMethod("Speed", &Take<float>)
            .Mark(SliderCheatAttribute("AE speed", 1.0f, 0.0f, 5.0f, false));
        type.StaticMethod("Coins", &Take<int>)
            .Mark(SelectionCheatAttribute("ad coins", 100, 100, 0, INT_MAX));
        type.StaticMethod("Pick", &Take<std::shared_ptr<Asset>>)
            .Mark(DropdownCheatAttribute("AC", TypeOf<Asset>()));
        type.StaticMethod("Once", &Press).Mark(DoOnceCheatAttribute("AB once"));
        // Without a title, the row goes by the method's name, AAPress.
        type.StaticMethod("AAPress", &Press).Mark(CheatAttribute());
        type.StaticMethod("Lives", &Take<int>).Mark(SliderCheatAttribute("AF lives", 1, 1, 9, true));
    }

    template <class T>
    static void Take(T value) {
        sent->emplace_back(value);
    }
    static void Press() { sent->emplace_back("press"); }
};

class CheatMenuTest : public TouchTest {
protected:
    void SetUp() override {
        if (!IS_DEBUG_BUILD) GTEST_SKIP() << "only a debug build has the menu";
        Registry::Add<TestCheats>(Module::Game);
        Spawn(R"({ "template": "ui/event_system" })");
        menu = Spawn(R"({ "template": "cheats/menu" })")->GetComponent<CheatMenuCanvas>();
        Play("wait 0.1\ntap OpenCheats\nwait 0.2");
    }

    void Tap(const std::string& path) { Play("tap \"" + path + "\""); }
    // Ten backspaces from the end clear a value of up to ten characters, which is just enough for
    // 2147483647. A longer one would leave its first characters in front of the new text.
    void Enter(const std::string& row, const std::string& text) {
        Tap(row + "/Value");
        Play("key End");
        for (int i = 0; i < 10; ++i) Play("key Backspace");
        Play("type " + text + "\nkey Return");
    }
    static Value::List TakeSent() { return std::exchange(sent.Get(), {}); }

    Ref<CheatMenuCanvas> menu;
};

TEST_F(CheatMenuTest, ListsTheCheatsByNameAndSlidesInAndOut) {
    std::vector<std::string> rows;
    for (int i = 0; i < 4; ++i) rows.push_back(menu->m_MethodsButtonsContainer->Child(i).GetObject().name);
    // Case is ignored: by character code, "ad coins" would come after "AE speed". The AC dropdown
    // has no row here.
    EXPECT_THAT(rows, ElementsAre("AAPress", "AB once", "ad coins", "AE speed"));

    Play("tap CloseCheats\nwait 0.2");
    EXPECT_FALSE(Controls::ControlManager::IsPointerOverUIObject({270, 480}));
    // The second call comes two frames into the slide and must not disturb where the menu ends up.
    menu->OnOpenMenu();
    RunFrames(2);
    menu->OnOpenMenu();
    RunSeconds(0.2);
    EXPECT_EQ(menu->m_MenuContainer->AnchoredPosition(), Vector2());
    // Four taps give three calls, because the second tap on "AB once" does nothing.
    for (const char* button : {"AAPress/Send", "AAPress/Send", "AB once/Send", "AB once/Send"}) Tap(button);
    EXPECT_THAT(TakeSent(), ElementsAre("press", "press", "press"));
    EXPECT_EQ(Get<Transform>("AB once")->Find("Send")->GetComponentInChildren<Label>()->Text(), "Done");
}

TEST_F(CheatMenuTest, ASelectionStepsWithinItsRangeAndSendsOnRequest) {
    // The value starts at 100 and moves by 100: More gives 200, which is sent, then Less twice
    // gives 0, which is sent. At 0, the minimum, Less is switched off.
    for (const char* button : {"More", "Send", "Less", "Less", "Send"})
        Tap(std::string("ad coins/") + button);
    EXPECT_FALSE(Get<Button>("Less")->Interactable());
    // The number is too large for an int and is cut to INT_MAX. Return sends it without a tap on
    // Send.
    Enter("ad coins", "99999999999");
    EXPECT_FALSE(Get<Button>("More")->Interactable());
    EXPECT_THAT(TakeSent(), ElementsAre(200, 0, INT_MAX));
    Play("expect Value:InputField.text \"2147483647\"");
}

TEST_F(CheatMenuTest, ASliderSendsAtOnceUnlessItHasAButton) {
    Culture::SetCurrent(Culture::Named("fr-FR"));
    // A tap in the middle of the range 0 to 5 gives 2.5. In French, the typed 1,25 means 1.25, and
    // it arrives twice.
    Tap("AE speed/Slider");
    Enter("AE speed", "1,25");
    EXPECT_THAT(TakeSent(), ElementsAre(2.5f, 1.25f, 1.25f));
    EXPECT_FALSE(Get<Transform>("AE speed")->Find("Send"));

    Tap("AF lives/Slider");
    EXPECT_THAT(TakeSent(), IsEmpty());
    Tap("AF lives/Send");
    EXPECT_THAT(TakeSent(), ElementsAre(5));
}

TEST_F(CheatMenuTest, ADropdownRowOffersAllButTheDemoAssets) {
    DropdownCheatAttribute marker("", TypeOf<Asset>());
    for (const char* name : {"Day", "DEMO_Dusk", "Night"}) {
        marker.ObjectList.emplace_back(std::make_shared<Asset>())->name = name;
    }
    const auto row = Instantiate(menu->m_CheatMenuDropdown, menu->m_MenuContainer);
    row->Initialize(menu, 2, "Palette");
    row->SpecialInitialization(marker);
    Play("tap Dropdown\ntap Night\nexpect Dropdown.value 1");
    // The demo asset is left out of the options, so Night is option 1 but still entry 2 of
    // ObjectList. The value sent must be looked up by the latter.
    EXPECT_THAT(TakeSent(), ElementsAre(marker.ObjectList[2]));
}

TEST_F(TouchTest, ShowUiHidesTheOverlaysAndPutsEachBackAsItWas) {
    std::vector<Ref<Canvas>> canvases;
    for (int i = 0; i < 4; ++i)
        canvases.push_back(Spawn(R"({ "template": "ui/canvas" })")->GetComponent<Canvas>());
    canvases[1]->SetEnabled(false);
    canvases[2]->mode = Canvas::Mode::World;
    const auto enabled = [&] {
        return std::array{canvases[0]->Enabled(), canvases[1]->Enabled(), canvases[2]->Enabled()};
    };
    std::vector<bool> events;
    ToggleUIDefaultCheat::OnToggleUI->Add(&owner, [&](bool shown) { events.push_back(shown); });

    // The first call finds nothing hidden and raises no event. The second hide must not record the
    // canvases again, or canvas 0 would be remembered as off and never come back. Canvas 1 was off
    // before and stays off, and canvas 2 is in the world and is left alone.
    for (const bool show : {true, false, false}) ToggleUIDefaultCheat::ToggleUI(show);
    EXPECT_THAT(enabled(), ElementsAre(false, false, true));
    // A canvas that is destroyed while hidden must not upset the call that shows the others.
    canvases[3]->GetObject().Destroy();
    RunFrames();
    ToggleUIDefaultCheat::ToggleUI(true);
    EXPECT_THAT(enabled(), ElementsAre(true, false, true));
    EXPECT_THAT(events, ElementsAre(false, false, true));
}

TEST_F(TouchTest, TheGameHasTheCheatMenuOnlyInADebugBuild) {
    App().LoadScene("game");
    RunSeconds(1.0);
    ASSERT_EQ(static_cast<bool>(Scene::FindObject("CheatMenu")), IS_DEBUG_BUILD);
    if (!IS_DEBUG_BUILD) return;

    std::vector<std::string> rows;
    for (const auto& row : CheatMenuCanvas::Instance()->GetComponentsInChildren<CheatMenuBase>())
        rows.push_back(row->m_CheatName->Text());
    EXPECT_THAT(rows,
                ElementsAre("Enable ambience sounds", "Set coins amount", "Show UI", "UnlockMysteryBoxSkin"));

    Play("tap OpenCheats\nwait 0.2\ntap \"Show UI/Toggle\"\ntap CloseCheats\nwait 0.2");
    for (const Ref<Canvas>& canvas : ToggleUIDefaultCheat::GetCanvases()) EXPECT_FALSE(canvas->Enabled());
    // The cheat menu can still be opened while the other canvases are hidden, and the tap on
    // BTN_Play needs them back.
    Play("tap OpenCheats\nwait 0.2\ntap \"Show UI/Toggle\"\ntap CloseCheats\nwait 0.2\ntap BTN_Play");
}

}  // namespace
}  // namespace Orvane::DebugTools
