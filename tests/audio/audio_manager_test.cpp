/*
 * Plays sounds through the audio manager's static calls and checks what can be heard, along with
 * the state of the emitters and the logged messages. The fixture spawns a manager with one event
 * per case and measures a plain loop, against which the other levels are compared. Steps within a
 * test depend on their order, since each one carries on from the sounds and the time left by the
 * one before.
 */
#include "audio/audio_manager.h"

#include "support/sound_test.h"

namespace Orvane::Audio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The names must match the events in the fixture's data. Unknown is left out there on purpose, so
// that its lookup fails.
enum class Sound { Hum, Wind, Pair, Rising, Legacy, Hollow, Mute, Far, BadPreset, Unknown };

// Carries the mark that `Sound` lacks, so stored numbers are looked up here: 1 means Hum.
enum class Marked { None, Hum };
void Reflect(Type<Marked>& type) {
    type.Mark(AudioEnumAttribute());
}

class AudioManagerTest : public SoundTest {
protected:
    // The enumeration and both templates have to exist before the manager is spawned. The template
    // "bare" has no emitter at all, while "far" falls off linearly to silence at 100.
    AudioManagerTest() {
        Registry::Add<Marked>(Module::Game);
        WriteData("templates/bare.json", R"({ "name": "Bare" })");
        WriteData("templates/far.json", R"({ "components": [{ "type": "SoundEmitter",
            "spatial": { "spatialBlend": 1, "rolloffMode": "Linear", "minDistance": 0, "maxDistance": 100 } }] })");
        manager = Spawn(R"({ "template": "audio_manager", "components": [
            { "type": "AudioManager", "m_AudioEventFile": { "m_Events": [
                ["Hum", { "Clips": ["blip_loop"] }],
                ["Wind", { "Clips": ["blip_loop"], "Volume": 0.5, "SoundType": "Ambience" }],
                ["Pair", { "Clips": ["blip_loop"], "MaxSoundCount": 2 }],
                ["Rising", { "Clips": ["blip_1"], "AutoPitchEnabled": true }],
                ["Legacy", { "Clip": "blip_1", "Clips": ["blip_2"] }],
                ["Hollow", { "Clips": [null], "MaxSoundCount": 1 }],
                ["Mute", {}],
                ["Far", { "Clips": ["blip_loop"], "Preset3D": "far" }],
                ["BadPreset", { "Clips": ["blip_1"], "Preset3D": "bare" }]] } }] })");
        // Measures the yardstick, then stops the loop without a fade and lets a moment pass, so
        // that each test begins in silence.
        AudioManager::Play(Sound::Hum, {.loop = true});
        full = SteadyLevel();
        AudioManager::Stop(Sound::Hum, 0.0f);
        Listen(0.05);
    }

    static std::size_t EmitterCount(const Ref<SceneObject>& object) {
        return object->GetComponents<SoundEmitter>().size();
    }

    Ref<SceneObject> manager;
    // At a distance of 20 the linear "far" preset leaves 1 - 20 / 100 = 0.8 of the level.
    Ref<SceneObject> speaker = Spawn(R"({ "position": [0, 0, 20] })");
    float full = 0.0f;  ///< The level of the loop at volume 1.
};

TEST_F(AudioManagerTest, FadesInAfterItsDelayAndFadesOut) {
    const auto source = AudioManager::Play(
        Sound::Hum, {.loop = true, .customVolume = 0.8f, .timeToFadeIn = 2.0f, .delay = 0.5f});
    EXPECT_LT(Listen(0.5).peak, SILENCE);
    // Listening is what moves time on, so the volume is read after it. One second into a
    // two-second fade to 0.8 the volume is 0.4, and the mean over that second is 0.2; the next
    // second averages 0.6.
    const float firstHalf = Listen(1.0).left / full;
    EXPECT_NEAR(source->volume, 0.4f, 0.01f);
    EXPECT_NEAR(firstHalf, 0.2f, 0.08f);
    EXPECT_NEAR(Listen(1.0).left / full, 0.6f, 0.08f);
    EXPECT_NEAR(SteadyLevel() / full, 0.8f, 0.01f);

    // The same ramp backwards: from 0.8 to 0.4 averages 0.6, and from 0.4 to 0 averages 0.2.
    AudioManager::Stop(Sound::Hum, 2.0f);
    EXPECT_NEAR(Listen(1.0).left / full, 0.6f, 0.08f);
    EXPECT_NEAR(Listen(1.0).left / full, 0.2f, 0.08f);
    EXPECT_LT(SteadyLevel(), SILENCE);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioManagerTest, ThePoolGrowsOnlyWhenItIsDryAndIsReused) {
    for (int i = 0; i < 5; ++i) AudioManager::Play(Sound::Hum);
    // Five sounds give a single warning, as the pool begins with four emitters and grows by one.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Not enough sources available")));
    // Long enough for the clip, which lasts about a second, to end and free its emitters.
    RunSeconds(1.1);
    for (int i = 0; i < 5; ++i) AudioManager::Play(Sound::Hum);
    AudioManager::Stop(Sound::Hum);
    // A stop without a given time fades out first, and the emitters are free only after that.
    RunSeconds(0.3);
    for (int i = 0; i < 5; ++i) AudioManager::Play(Sound::Hum);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_EQ(EmitterCount(manager), 5u);
}

TEST_F(AudioManagerTest, TheLimitCountsTheInstancesThatStillPlay) {
    AudioManager::Play(Sound::Pair);
    AudioManager::Play(Sound::Pair);
    EXPECT_FALSE(AudioManager::Play(Sound::Pair));
    // Two copies of the same loop clip started together add up to twice the level.
    EXPECT_NEAR(Listen(1.0).left / full, 2.0f, 0.05f);
    RunSeconds(0.1);

    const auto slow = AudioManager::Play(Sound::Pair);
    // At four times the pitch the clip is over in about a quarter of a second. After 0.3 seconds
    // one place is free again, while the slow instance still holds the other.
    AudioManager::Play(Sound::Pair, {.pitch = 4.0f});
    RunSeconds(0.3);
    EXPECT_TRUE(AudioManager::Play(Sound::Pair));
    AudioManager::Stop(Sound::Pair, 0.0f);
    EXPECT_FALSE(slow->IsPlaying());
}

TEST_F(AudioManagerTest, APlainLoopReplacesItselfButAPositionedOneDoesNot) {
    const auto first = AudioManager::Play(Sound::Hum, {.loop = true});
    const auto second = AudioManager::Play(Sound::Hum, {.loop = true});
    const auto third = AudioManager::Play(Sound::Hum, speaker->GetTransform(), {.loop = true});
    const auto fourth = AudioManager::Play(Sound::Hum, speaker->GetTransform(), {.loop = true});
    RunSeconds(0.1);
    // The replaced loop fades out rather than breaking off, so it still plays after 0.1 seconds
    // and is gone after 0.4.
    EXPECT_TRUE(first->IsPlaying());
    AudioManager::Stop(Sound::Hum, third);
    RunSeconds(0.3);
    EXPECT_THAT(
        (std::array{first->IsPlaying(), second->IsPlaying(), third->IsPlaying(), fourth->IsPlaying()}),
        ElementsAre(false, true, false, true));

    AudioManager::StopSoundsOnTransform(speaker->GetTransform());
    // The emitter of `third` has finished and is taken again, while `fourth` is still fading on
    // the same object. The plain loop in `second` is not on that transform and must play on.
    EXPECT_EQ(AudioManager::Play(Sound::Hum, speaker->GetTransform()), third);
    RunSeconds(0.3);
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_FALSE(fourth->IsPlaying());
}

TEST_F(AudioManagerTest, APositionedSoundFollowsItsPresetAndDiesWithItsObject) {
    AudioManager::Play(Sound::Far, speaker->GetTransform(), {.loop = true});
    EXPECT_NEAR(SteadyLevel() / full, 0.8f, 0.01f);
    AudioManager::Stop(Sound::Far, 0.0f);
    AudioManager::Play(Sound::Pair, speaker->GetTransform(), {.loop = true});
    // Pair names no preset. A linear fall to silence at 25 leaves 1 - 20 / 25 = 0.2 at this
    // distance.
    EXPECT_NEAR(SteadyLevel() / full, 0.2f, 0.01f);
    EXPECT_EQ(EmitterCount(speaker), 1u);

    // Fills Pair's limit of two, with one instance looping and one still fading in, while Hum is
    // fading out. Destroying the object in this state must give back both places, which the last
    // two plays prove.
    AudioManager::Play(Sound::Pair, speaker->GetTransform(), {.timeToFadeIn = 1.0f});
    AudioManager::Play(Sound::Hum, speaker->GetTransform());
    AudioManager::Stop(Sound::Hum);
    speaker->Destroy();
    EXPECT_LT(SteadyLevel(), SILENCE);
    EXPECT_TRUE(AudioManager::Play(Sound::Pair));
    EXPECT_TRUE(AudioManager::Play(Sound::Pair));
}

TEST_F(AudioManagerTest, APositionedEmitterOnTheManagerItselfStaysOutOfThePool) {
    const auto positioned = AudioManager::Play(Sound::Hum, manager->GetTransform());
    RunSeconds(1.1);

    EXPECT_EQ(AudioManager::Play(Sound::Hum, manager->GetTransform()), positioned);
    // Four emitters from the pool and the positioned one, which the second play used again.
    EXPECT_EQ(EmitterCount(manager), 5u);
}

TEST_F(AudioManagerTest, QuickRepeatsRiseInPitch) {
    // Each pair is the wait before a play and the pitch expected from it. A quick repeat adds 1 up
    // to a ceiling of 3, and a gap of 2.5 seconds brings back the 0.5 that was asked for.
    const std::pair<double, float> waitsAndPitches[] = {
        {0.0, 2.0f}, {0.5, 3.0f}, {0.5, 3.0f}, {2.5, 0.5f}, {0.5, 1.5f}};
    for (const auto& [wait, pitch] : waitsAndPitches) {
        RunSeconds(wait);
        EXPECT_EQ(AudioManager::Play(Sound::Rising, {.pitch = 0.5f})->pitch, pitch);
    }
}

TEST_F(AudioManagerTest, LosingFocusPausesEverythingAndAOneShotResumes) {
    const auto shot = AudioManager::Play(Sound::Hum);
    // Still waiting out its delay when focus goes, so the silence below also shows that no delayed
    // sound starts in the background.
    AudioManager::Play(Sound::Wind, {.delay = 0.5f});
    Listen(0.25);
    App().SetFocused(false);
    AudioManager::Unpause(shot);
    EXPECT_FALSE(AudioManager::Play(Sound::Hum));
    EXPECT_LT(SteadyLevel(), SILENCE);

    // Removed before focus returns, so that what is heard next can only be the one-shot.
    AudioManager::Stop(Sound::Wind, 0.0f);
    App().SetFocused(true);
    EXPECT_GT(Listen(0.25).left, full / 4);
    AudioManager::Pause(Sound::Hum);
    EXPECT_LT(SteadyLevel(), SILENCE);
    AudioManager::Unpause(Sound::Hum);
    EXPECT_GT(Listen(0.25).left, full / 4);
    RunSeconds(0.3);
    // The clip has now been heard for about 1.05 seconds in all, just past its end. Time spent
    // paused did not count.
    EXPECT_FALSE(shot->IsPlaying());
}

TEST_F(AudioManagerTest, SwitchingOffStopsEverythingForGood) {
    AudioManager::Play(Sound::Hum, {.loop = true});
    AudioManager::Play(Sound::Far, speaker->GetTransform(), {.loop = true});
    AudioManager::AudioEnabled(false);
    EXPECT_FALSE(AudioManager::Play(Sound::Hum));
    // The running loops fade out, so something is still heard just after the switch, though new
    // plays are already refused.
    EXPECT_GT(Listen(0.25).peak, 0.01f);
    AudioManager::AudioEnabled(true);
    EXPECT_LT(SteadyLevel(), SILENCE);
    EXPECT_TRUE(AudioManager::Play(Sound::Hum));
}

TEST_F(AudioManagerTest, MutingKeepsTheSavedVolumes) {
    AudioManager::Play(Sound::Hum, {.loop = true});
    AudioManager::Play(Sound::Wind, {.loop = true});
    // Hum at 1 and Wind at 0.5. Passing false below silences only Wind, whose type is Ambience,
    // and true lets it back.
    EXPECT_NEAR(SteadyLevel() / full, 1.5f, 0.01f);
    AudioManager::AudioManagerStopMusic(false);
    EXPECT_NEAR(SteadyLevel() / full, 1.0f, 0.01f);
    AudioManager::AudioManagerStopMusic(true);

    AudioManager::SetVolume(0.5f);
    AudioManager::VolumeOff();
    EXPECT_LT(SteadyLevel(), SILENCE);
    AudioManager::VolumeOn();
    // The saved volume of 0.5 must survive being switched off and on. It is heard as -30 dB, about
    // 0.032 of the level that both loops had at first.
    EXPECT_NEAR(20.0f * std::log10(SteadyLevel() / full / 1.5f), -30.0f, 0.1f);
}

TEST_F(AudioManagerTest, ReportsBadRequestsAndBadData) {
    // An event without clips is refused quietly: it appears neither among the errors nor among the
    // warnings below.
    EXPECT_FALSE(AudioManager::Play(Sound::Mute));
    EXPECT_FALSE(AudioManager::Play(Sound::Unknown));
    EXPECT_FALSE(AudioManager::Play(Sound::Hum, Ref<Transform>()));
    // A play without a clip must neither use up the limit nor lose its emitter.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(AudioManager::Play(Sound::Hollow));
    const std::string hollow = "[Sound] Null AudioClip reference in Hollow clips: Element 0";
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[AudioEvents] Trying to get an unknown audio event with name Unknown",
                            "[AudioManager] Trying to start a 3D sound on a null transform", hollow, hollow));

    // The preset has no emitter to copy from, so the sound still plays, with a maximum distance of
    // 25.
    EXPECT_EQ(AudioManager::Play(Sound::BadPreset, speaker->GetTransform())->spatial.maxDistance, 25.0f);
    speaker->SetActive(false);
    EXPECT_FALSE(AudioManager::Play(Sound::Hum, speaker->GetTransform()));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[Sound] No AudioSource found in preset: Bare",
                                            HasSubstr("on an inactive Object")));
}

TEST_F(AudioManagerTest, TheLegacyClipIsOneMoreCandidate) {
    std::map<std::string, int> picks;
    // If both clips are equally likely, twenty plays miss one of them about once in 500,000 runs.
    // Stopping at once frees the emitter for the next play.
    for (int i = 0; i < 20; ++i) {
        ++picks[AudioManager::Play(Sound::Legacy)->clip->name];
        AudioManager::Stop(Sound::Legacy, 0.0f);
    }
    EXPECT_THAT(picks, ElementsAre(testing::Key("blip_1"), testing::Key("blip_2")));
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("Clip field is deprecated")).Times(20));
}

TEST_F(AudioManagerTest, StoredNumbersNameEventsOfTheMarkedEnumeration) {
    EXPECT_TRUE(AudioManager::Play(*AudioManager::IntToMainEnum(1)));
    // A number without an enumerator is kept as its own text.
    EXPECT_EQ(AudioManager::IntToMainEnum(99)->text, "99");

    manager->Destroy();
    // Lets the destruction take effect. From then on the static calls must return nothing instead
    // of reaching for the manager that is gone.
    RunFrames();
    EXPECT_FALSE(AudioManager::IntToMainEnum(1));
    EXPECT_FALSE(AudioManager::Play(Sound::Hum));
}

}  // namespace
}  // namespace Orvane::Audio
