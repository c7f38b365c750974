/*
 * Checks one-shot sounds and the camera's music against the sound setting in the save record. The
 * tests flip that setting while the game runs, so a change has to take effect without a restart.
 * The music tests also follow its volume from the menu into play.
 */
#include "../game_test.h"
#include "engine/render/camera.h"

namespace Tollan {
namespace {

using testing::ElementsAre;

using GameSoundTest = GameTest;

TEST_F(GameSoundTest, EverySoundButNullHasAClipAndNoneIsPlayedWhileSoundsAreOff) {
    OpenGame({.sounds = false});
    SoundManager::PlaySound(Sound::Victory);
    EXPECT_FALSE(SoundManager::oneShotObject);

    Save::data->sounds = true;
    // Plays each value of the enum, so a sound without a clip would add an error to the single one
    // expected.
    for (const auto& sound : Enumerators<Sound>()) SoundManager::PlaySound(static_cast<Sound>(sound.value));
    EXPECT_THAT(TakeErrors(), ElementsAre("SoundNull not found"));
    EXPECT_TRUE(SoundManager::oneShotAudioSource->IsPlaying());
    SoundManager::StopAllSounds();
    EXPECT_FALSE(SoundManager::oneShotAudioSource->IsPlaying());
}

TEST_F(GameSoundTest, TheMusicStepsUpForPlayAndIsSilentWhileSoundsAreOff) {
    OpenCourse(HARMLESS, 1, 1);
    const Ref<SoundEmitter> music = Camera::Main()->GetComponent<SoundEmitter>();
    EXPECT_TRUE(music->IsPlaying() && music->loop);
    EXPECT_EQ(music->volume, 0.5f);

    PlayWithStandingCrowd();
    RunSeconds(0.5);
    // The volume climbs from 0.5 in steps of 0.1, one each 0.2 seconds, so two steps are done
    // after half a second.
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
    Save::data->sounds = false;
    RunSeconds(1);
    EXPECT_EQ(music->volume, 0.0f);
    Save::data->sounds = true;
    RunFrames();
    // Time spent muted does not move the climb on: it resumes at 0.7, and the three steps left fit
    // into the next 0.65 seconds.
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
    RunSeconds(0.65);
    EXPECT_EQ(music->volume, 1.0f);
}

TEST_F(GameSoundTest, TheMusicRisesToItsPlayVolumeInASecondAtAnyFrameRate) {
    for (const int fps : {30, 60, 120}) {
        options.framesPerSecond = fps;
        Relaunch();
        OpenCourse(HARMLESS, 1, 1);
        const Ref<SoundEmitter> music = Camera::Main()->GetComponent<SoundEmitter>();
        PlayWithStandingCrowd();
        int frames = 0;
        // The limit of two seconds' worth of frames ends the loop if the music never gets to full
        // volume.
        while (music->volume < 1.0f && frames < 2 * fps) {
            RunFrames();
            ++frames;
        }
        // One second is as many frames as the rate, so 30, 60 and 120 are expected in turn.
        EXPECT_EQ(frames, fps) << fps;
    }
}

}  // namespace
}  // namespace Tollan
