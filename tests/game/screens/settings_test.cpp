/*
 * Exercises the sound and vibration switches, both in the settings panel and in a drop-down of
 * toggle buttons built from JSON. A recording motor takes the place of the vibration device, so
 * each test can state exactly which pulses were asked for. Sound is judged by the emitters in the
 * scene, and the switches by the saved record together with the sprites or objects that show their
 * state.
 */
#include "../screen_test.h"
#include "engine/audio/sound_emitter.h"
#include "engine/device/haptics.h"

namespace Tollan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SettingsTest : public ScreenTest {
protected:
    struct Motor : Haptics {
        void Play(HapticType type) override { played.push_back(type); }
        std::vector<HapticType> played;
    };

    // Members are initialised before the constructor's body runs, so motor already exists here
    // although it is declared at the end of the class.
    SettingsTest() { Haptics::current = motor; }

    void OpenSettings(const Data& record) {
        OpenGame(record);
        RunSeconds(0.5);
        Press("BTN_Settings");
    }

    // Volume counts too: a loop that has been faded to zero but is still playing is not heard and
    // must not be counted.
    static long AudibleLoops() {
        return std::ranges::count_if(Scene::FindComponents<SoundEmitter>(), [](const auto& emitter) {
            return emitter->loop && emitter->IsPlaying() && emitter->volume > 0.0f;
        });
    }

    const std::shared_ptr<Motor> motor = std::make_shared<Motor>();
};

TEST_F(SettingsTest, ExactlyOneMusicLoopIsHeardWheneverSoundIsOn) {
    OpenSettings({.sounds = false});
    EXPECT_EQ(AudibleLoops(), 0);
    // Sound starts switched off, so the three presses turn it on, off and on again.
    for (const long loops : {1, 0, 1}) {
        Press("BTN_Sound");
        EXPECT_EQ(AudibleLoops(), loops);
    }

    // On again while the music is still fading out.
    Play("tap BTN_Sound\nwait 0.1\ntap BTN_Sound\nwait 1");
    // Sound was on, so the two taps switch it off and, 0.1 s later, on again. Starting a new loop
    // beside the fading one would give 2 here.
    EXPECT_EQ(AudibleLoops(), 1);
}

TEST_F(SettingsTest, TheVibrationSwitchShowsItsSettingAndStillsTheButtons) {
    OpenSettings({});
    const Ref<Transform> track = Scene::FindObject("BTN_Vibration")->GetTransform().Find("Track");
    // The one pulse so far comes from pressing BTN_Settings, with vibration on by default.
    EXPECT_THAT(motor->played, ElementsAre(HapticType::Selection));
    EXPECT_TRUE(track->Find("On")->GetObject().ActiveSelf());

    Press("BTN_Vibration");
    // Expecting the whole "or" to be false requires both parts to be false: the saved setting and
    // the object that shows it.
    EXPECT_FALSE(Save::data->vibrations || track->Find("On")->GetObject().ActiveSelf());
    EXPECT_TRUE(track->Find("Off")->GetObject().ActiveSelf());
    // Forgets the pulses up to this point, so the check below sees just the press that closes the
    // panel.
    motor->played.clear();
    Press("BTN_CloseSettings");
    EXPECT_THAT(motor->played, IsEmpty());
}

TEST_F(SettingsTest, ADropDownOfToggleButtonsFlipsTheSettings) {
    OpenGame({.vibrations = false});
    // In this JSON "#" refers to the object itself and "#Toggles" to the object of that name, so
    // each button works on the sprite switch beside it.
    const Ref<SceneObject> dropDown = Spawn(R"({ "name": "Options", "rect": {},
      "components": [
        { "type": "Image" },
        { "type": "BooleanSprite", "image": "#", "trueSprite": "icons/close", "falseSprite": "icons/trap" },
        { "type": "OptionsInterface", "bs": "#", "holder": "#Toggles" } ],
      "children": [{ "name": "Toggles", "rect": {}, "children": [
        { "name": "Speaker", "rect": {}, "components": [
          { "type": "Image" },
          { "type": "BooleanSprite", "image": "#", "trueSprite": "icons/sound_on", "falseSprite": "icons/close" },
          { "type": "ToggleSoundButton", "bs": "#" } ] },
        { "rect": {}, "components": [
          { "type": "Image" }, { "type": "BooleanSprite", "image": "#" }, { "type": "ToggleVibrationButton", "bs": "#" } ] } ] }] })");
    EXPECT_FALSE(IsShown("Toggles"));
    Play(R"(call OptionsInterface.Toggle
            wait 0.1
            expect Speaker:Image.sprite "icons/sound_on"
            call ToggleSoundButton.Toggle
            expect Speaker:Image.sprite "icons/close"
            expect GameManager.save.sounds false
            call ToggleVibrationButton.Toggle
            call ToggleVibrationButton.Toggle)");
    // Vibration starts off, so the sound toggle gives no pulse. Of the two vibration toggles, the
    // first switches it on and pulses, the second switches it off in silence.
    EXPECT_THAT(motor->played, ElementsAre(HapticType::LightImpact));

    // Hiding and showing the drop-down again must fold it, even though it was left open.
    dropDown->SetActive(false);
    dropDown->SetActive(true);
    EXPECT_FALSE(IsShown("Toggles"));
}

}  // namespace
}  // namespace Tollan
