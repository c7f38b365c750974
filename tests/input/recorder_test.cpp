/*
 * Records touches through the recorder panel, plays them back and checks the files in between.
 * Four taps in the screen corners open the panel; its buttons then record, select, play and delete
 * sequences, which are stored as semicolon-separated text, one row for each touch event. The
 * fixture starts the app afresh with the sample scene, and the heard list collects gestures and
 * button clicks, so that a live run and its playback can be compared. Other tests write files
 * directly, to try sequences that no recording would give.
 */
#include "engine/core/culture.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "input/recorder/input_recorder_canvas.h"
#include "input/touch_test.h"

namespace Orvane::Controls {
namespace {

using Recorder = InputRecorderController;
using testing::MatchesRegex;

const std::string CORNERS = "tap 20 20\ntap 520 940\ntap 20 940\ntap 520 20\n";

class RecorderTest : public TouchTest {
protected:
    RecorderTest() { Launch(); }

    void Launch(const char* culture = "en-US") {
        // The relaunch has to come first, as the scene, the culture and the listeners are all set
        // up again for the new run.
        Relaunch();
        LoadSample("input_recorder");
        Culture::SetCurrent(Culture::Named(culture));
        Listen();
        Get<Button>("Test")->onClick.Add(&owner, [this] { heard.push_back("click"); });
    }

    static void Store(const std::string& id, std::string_view text) {
        WriteFile(Recorder::GetCSVFilePathFromID(id), text);
    }
    static InputRecorderCanvas& Panel() { return *Get<InputRecorderCanvas>("InputRecorderCanvas"); }
    static bool IsOpen() { return Get<Canvas>("InputRecorderCanvas")->Enabled(); }
    static std::string Selected() { return Get<Label>("Sequence")->Text(); }
};

TEST_F(RecorderTest, ARecordingPlaysTheSameAfterARelaunchInAnyCulture) {
    for (const char* culture : {"en-US", "fr-FR"}) {
        Launch(culture);
        Play(CORNERS + "tap AutoHide\ntap Record\ntap Go\nwait 0.6");
        heard.clear();
        Play("tap 100.5 500\nwait 0.6\ndrag 100 550 400 560 0.1\ntap Test\ntap Stop");
        const std::vector<std::string> live = TakeHeard();
        // The heard text follows the culture, so French expects 100,5 here, while the file below
        // has 100.5 in both runs.
        EXPECT_THAT(live, testing::IsSupersetOf<std::string>(
                              {FormatText("tap {0} 500", 100.5f), "swipe 300 10", "click"}));

        const std::string text = ReadFile(Recorder::GetCSVFilePathFromID(Selected()));
        // A tap gives two rows, with 2 where the finger goes down and 3 where it lifts. The press
        // on the Test button ends in True. The text stops at the release of Test, so the tap on
        // Stop is not part of the recording.
        EXPECT_THAT(text,
                    MatchesRegex("0\\.6[0-9]*;0;100\\.5;500;2;0;0;False\n[0-9.]+;0;100\\.5;500;3;0;0;False\n"
                                 ".*;160;700;2;0;0;True\n[0-9.]+;0;160;700;3;0;0;False\n"));

        Launch(culture);
        Play(CORNERS);
        heard.clear();
        Play("tap Play");
        EXPECT_FALSE(IsOpen());
        RunSeconds(2.0);
        EXPECT_EQ(TakeHeard(), live);
        Play("tap Delete");
        EXPECT_THAT(Recorder::ListAllSequences(""), IsEmpty());
    }
}

TEST_F(RecorderTest, TheFourCornersOpenThePanelUnlessOneComesLate) {
    // The first three corners are forgotten during the 2 s wait. After it come three different
    // corners with a tap between them that is no corner, so one is still lacking.
    Play("tap 20 20\ntap 520 20\ntap 20 940\nwait 2\ntap 520 940\ntap 20 20\ntap 270 20\ntap 20 940");
    EXPECT_FALSE(IsOpen());
    // The bottom right corner completes the set. The pause of 1 s and the taps elsewhere have not
    // cleared it.
    Play("wait 1\ntap 270 480\ntap 520 20");
    EXPECT_TRUE(IsOpen());
    Play("tap CloseRecorder");
    EXPECT_FALSE(IsOpen());
}

TEST_F(RecorderTest, TheListIsFilteredAndWrapsAround) {
    for (const char* id : {"level3_a", "level30_b", "global_c"}) Store(id, "");
    InputRecorderCanvas::SetSequenceFilter("level3");
    // Recording hides the panel, so the corners are tapped again to reach Stop. The typed space is
    // dropped from the name, and the filter is put in front of it.
    Play(CORNERS + "tap Record\ntap Name\ntype my test\ntap Go\n" + CORNERS + "tap Stop");
    EXPECT_THAT(Selected(), MatchesRegex("level3_mytest_[0-9]{6}-[0-9]{6}"));
    EXPECT_THAT(Recorder::ListAllSequences("level3"), ElementsAre("level3_a", Selected()));
    Play("tap Next");
    EXPECT_EQ(Selected(), "level3_a");

    InputRecorderCanvas::SetSequenceFilter("none");
    // With nothing selected, these buttons must do nothing: the three stored files and the
    // recorded one are still there afterwards.
    Play("tap Previous\ntap Delete\ntap Play\nexpect Filter:Label.text \"Filter: none\"");
    EXPECT_EQ(Selected(), "No active sequence");
    EXPECT_EQ(Recorder::ListAllSequences("").size(), 4u);
}

TEST_F(RecorderTest, APlaybackShowsItsProgressAndLetsGoOfTheUiWhenStopped) {
    // Finger 0 is marked as being on the UI where there is no element, which gives the warning.
    // Finger 1 holds the Test button from 0.1 to 10 s, so the clock is half full at about 5.
    Store("long", "0.1;0;5;5;2;0;0;True\n0.1;1;160;700;2;0;0;True\n10;1;160;700;3;0;0;False\n");
    Panel().RefreshSequences();
    const RectTransform& face = Get<Button>("Test")->face->GetRect();
    const Vector2 raised = face.AnchoredPosition();
    Panel().StartPlayback();
    Play("wait 5.05\nexpect Time:Label.text \"00:05\"\nexpect Duration:Label.text \"00:10\"");
    EXPECT_NEAR(Get<RectTransform>("ClockFill")->Size().x / Get<RectTransform>("Clock")->Size().x, 0.5f,
                0.01f);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("unknown UI element")));
    EXPECT_NE(face.AnchoredPosition(), raised);

    Panel().Stop();
    // This runs past the 10 s at which the recorded finger would lift. The stopped playback must
    // let the button up without a click.
    RunSeconds(6.0);
    EXPECT_THAT(face.AnchoredPosition(), IsNear(raised, 0.001f));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(RecorderTest, AnIdThatIsNoPlainFileNameTouchesNothing) {
    const Path victim = Home() / "victim.csv";
    WriteFile(victim, "7;0;0;0;0;0;0;False\n");
    // With this directory in place, the first id really would lead to victim.csv once the file
    // prefix is put before it.
    std::filesystem::create_directory(Home() / "ControlSequence_x");
    for (const std::string& id :
         {std::string("x/../victim"), std::string("a\0b", 3), std::string(300, 'a')}) {
        Recorder recorder;
        EXPECT_FALSE(recorder.StartRecording(id));
        EXPECT_EQ(recorder.LoadSequence(id), 0.0f);
        EXPECT_FALSE(recorder.SerializeSequence(id));
        EXPECT_FALSE(recorder.DeleteActiveSequence());
        EXPECT_EQ(TakeErrors().size(), 4u);
    }
    EXPECT_EQ(ReadFile(victim), "7;0;0;0;0;0;0;False\n");

    Play(CORNERS + "tap Record\ntap Name\ntype ../up\ntap Go\ntap Record");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no valid file name")));
}

TEST_F(RecorderTest, ADamagedFileIsReportedAndKept) {
    // A row that is cut short, one with too few fields, a time that is no number and a phase out
    // of range. The first text also has a good row, yet its duration is 00:00, so nothing of a
    // damaged file is kept for playback.
    for (const char* text :
         {"1;0;0;0;2;0;0;False\n2;0", "1;0;0", "x;0;0;0;2;0;0;False", "1;0;0;0;9;0;0;False"}) {
        Store("bad", text);
        Launch();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ControlSequence_bad.csv")));
        Play("expect Sequence:Label.text \"bad\"\nexpect Duration:Label.text \"00:00\"");
        EXPECT_EQ(ReadFile(Recorder::GetCSVFilePathFromID("bad")), text);
    }
}

TEST_F(RecorderTest, ARecordingThatCannotBeWrittenIsNotListed) {
    Panel().StartRecording();
    // A directory under the name of the file makes the write fail.
    std::filesystem::create_directories(Recorder::GetCSVFilePathFromID(Selected()));
    Panel().Stop();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(Selected(), "No active sequence");
}

TEST_F(RecorderTest, NeitherASecondStartNorARefreshDisturbsARecording) {
    Store("global_old", "7;0;0;0;0;0;0;False\n");
    Panel().StartRecording();
    const std::string id = Selected();
    Play("tap 270 480\nwait 1.5");
    Panel().StartRecording();
    Panel().RefreshSequences();
    Panel().Stop();
    EXPECT_EQ(Selected(), id);
    // The two lines are the press and release of the single tap. A second start that began afresh
    // would have lost them, and the refresh must not move the selection to global_old.
    EXPECT_EQ(std::ranges::count(ReadFile(Recorder::GetCSVFilePathFromID(id)), '\n'), 2);
}

TEST_F(TouchTest, ShowCanvasMakesOneRecorderPanel) {
    InputRecorderCanvas::ShowCanvas();
    // The panel is inactive at the second call, which must still find it and not make another.
    Scene::FindObject("InputRecorderCanvas")->SetActive(false);
    InputRecorderCanvas::ShowCanvas();
    EXPECT_EQ(Scene::FindComponents<InputRecorderCanvas>().size(), 1u);
    EXPECT_EQ(Scene::Roots().size(), 1u);
}

}  // namespace
}  // namespace Orvane::Controls
