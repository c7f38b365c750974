/*
 * Tests sound from decoding a file to the level of the final mix. The clip tests read shipped and
 * damaged files, and the silent-run test checks timing alone, without measuring output.
 * SoundEmitterTest renders audio and measures it, mostly against full, the level of a looping blip
 * taken in the constructor, so that expectations do not depend on how loud the recording is.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/resources.h"
#include "support/sound_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return Resources::Load<AudioClip>(name);
}

using AudioClipTest = EngineTest;

TEST_F(AudioClipTest, EveryShippedSoundDecodesToItsLength) {
    const std::vector<std::string> names = DataFolder::List("sounds", ".ogg");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto clip = Clip(name);
        // The decoded size counts samples of all channels, hence the last factor; the tolerance
        // allows for rounding in the length.
        EXPECT_NEAR(clip->Decode().size(), clip->Length() * clip->SampleRate() * clip->Channels(), 1.0)
            << name;
    }
}

TEST_F(AudioClipTest, ADamagedFileIsALoadErrorThatNamesIt) {
    const std::string whole = ReadFile(*DataFolder::Find("sounds/blip_loop.ogg"));
    std::string flipped = whole;
    // Changes one bit and leaves the size alone, so only the checksum of an Ogg page can reveal
    // it.
    flipped[whole.size() - 100] ^= 1;
    // "OggS" opens every Ogg page, so rfind finds the last one. The cases include a file without
    // its last page, one short of a single byte, and one that is nothing but the last page.
    const std::string damaged[] = {"",
                                   "RIFF",
                                   whole.substr(0, 30),
                                   whole.substr(0, whole.rfind("OggS")),
                                   whole.substr(0, whole.size() - 1),
                                   whole.substr(whole.rfind("OggS")),
                                   flipped};
    for (const std::string& content : damaged) {
        WriteData("sounds/broken.ogg", content);
        EXPECT_THAT([] { Clip("broken"); }, ThrowsMessage<LoadError>(HasSubstr("broken.ogg")))
            << content.size();
    }
}

using SilentRunTest = EngineTest;

TEST_F(SilentRunTest, ClipsEndOnTimeAtTheirPitchWhateverTheTimeScale) {
    const auto emitter = Spawn<SoundEmitter>();
    emitter->clip = Clip("blip_loop");
    emitter->pitch = 2.0f;
    // Stopped game time must not stop sound. At pitch 2 the clip lasts about half a second: 0.25 +
    // 0.2 s of playing leaves it running, another 0.1 s ends it, and the paused second does not
    // count.
    Time::SetScale(0.0f);
    emitter->Play();
    RunSeconds(0.25);
    emitter->Pause();
    RunSeconds(1.0);
    EXPECT_FALSE(emitter->IsPlaying());
    emitter->Unpause();
    RunSeconds(0.2);
    EXPECT_TRUE(emitter->IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(emitter->IsPlaying());
}

class SoundEmitterTest : public SoundTest {
protected:
    SoundEmitterTest() {
        emitter->clip = Clip("blip_loop");
        emitter->loop = true;
        emitter->Play();
        // Measured after Play and before a test changes anything. The emitter is spawned by its
        // member initializer, which runs ahead of this body.
        full = SteadyLevel();
    }

    Ref<SoundEmitter> emitter = Spawn<SoundEmitter>();
    float full = 0.0f;
};

TEST_F(SoundEmitterTest, VolumeAndFadersScaleTheMix) {
    ASSERT_GT(full, 0.01f);
    emitter->volume = 0.5f;
    EXPECT_NEAR(SteadyLevel() / full, 0.5f, 0.01f);

    emitter->mixerGroup = Resources::Load<MixerGroup>("ambience");
    emitter->mixerGroup->SetParameter("MainVolume", -8.0f);
    emitter->mixerGroup->SetParameter("AmbienceVolume", 17.0f);
    // Faders in series add their decibels: -8 + 17 = +9 dB is a factor of 2.82, and the volume of
    // 0.5 halves it to 1.41.
    EXPECT_NEAR(SteadyLevel() / full, 1.41f, 0.02f);
    emitter->mixerGroup->SetParameter("MainVolume", -80.0f);
    EXPECT_LT(SteadyLevel(), SILENCE);
    EXPECT_THROW(emitter->mixerGroup->SetParameter("Treble", 0.0f), std::invalid_argument);
}

TEST_F(SoundEmitterTest, FallsSilentWhenMutedPausedDeactivatedOrDestroyed) {
    emitter->mute = true;
    EXPECT_LT(SteadyLevel(), SILENCE);
    emitter->mute = false;
    emitter->Pause();
    EXPECT_LT(SteadyLevel(), SILENCE);
    emitter->Unpause();
    EXPECT_NEAR(SteadyLevel(), full, 0.001f);

    emitter->GetObject().SetActive(false);
    // Play on an inactive object must stay without effect.
    emitter->Play();
    EXPECT_LT(SteadyLevel(), SILENCE);
    emitter->GetObject().SetActive(true);
    emitter->Play();
    // Lets the sound get going, so that Destroy has to cut off a voice in use.
    Listen(0.1);
    emitter->GetObject().Destroy();
    EXPECT_LT(SteadyLevel(), SILENCE);
}

TEST_F(SoundEmitterTest, APausedApplicationIsSilentAndGoesOnWhereItWas) {
    emitter->loop = false;
    emitter->Play();
    Listen(0.5);
    App().SetPaused(true);
    // Discards the short stretch in which the sound may still be dying away, before silence is
    // demanded.
    AudioOutput::current->Render(0.05);
    // Renders more than is left of the clip. If it ran on unheard during the pause, nothing would
    // remain for the next check.
    EXPECT_LT(std::ranges::max(AudioOutput::current->Render(1.0)), SILENCE);
    App().SetPaused(false);
    EXPECT_GT(Listen(0.4).left, full / 4);
    Listen(0.15);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(SoundEmitterTest, APositionedSoundIsHeardFromTheMainCamera) {
    // Turned by 180 degrees, the camera looks along negative z, so the emitter is placed ahead of
    // it at -distance.
    const auto camera = Spawn(R"({ "tag": "MainCamera", "position": [5, 0, 0], "rotation": [0, 180, 0],
                                   "components": [{ "type": "Camera" }] })");
    emitter->spatial = {.spatialBlend = 1.0f, .minDistance = 2.0f, .maxDistance = 10.0f};
    // Logarithmic gain is minimum over distance, 2 / 8 = 0.25, and full within the minimum. Linear
    // falls from 2 to 10, so 4 gives 6 / 8 = 0.75. Custom is silent past the maximum, and an
    // unusable distance is silent too.
    const std::tuple<RolloffMode, float, float> cases[] = {{RolloffMode::Logarithmic, 0.0f, 1.0f},
                                                           {RolloffMode::Logarithmic, 8.0f, 0.25f},
                                                           {RolloffMode::Linear, 4.0f, 0.75f},
                                                           {RolloffMode::Custom, 12.0f, 0.0f},
                                                           {RolloffMode::Linear, NAN, 0.0f}};
    for (const auto& [mode, distance, gain] : cases) {
        emitter->spatial.rolloffMode = mode;
        emitter->GetTransform().SetPosition({5.0f, 0.0f, -distance});
        EXPECT_NEAR(SteadyLevel() / full, gain, 0.02f) << distance;
    }

    // The camera faces backwards, so greater x lies to its left. At the minimum distance nothing
    // is lost, and panning makes the left channel louder than a centred sound.
    emitter->GetTransform().SetPosition({7.0f, 0.0f, 0.0f});
    Listen(0.05);
    const Levels side = Listen(1.0);
    EXPECT_GT(side.left, full);
    EXPECT_LT(side.right, full / 10);
}

TEST_F(SoundEmitterTest, OneShotsOverlapAndACrowdOfThemDoesNotClip) {
    emitter->Stop();
    emitter->PlayOneShot(emitter->clip);
    emitter->PlayOneShot(emitter->clip);
    // Started together, the two shots add up to twice the level. They end after one pass although
    // the emitter is set to loop.
    EXPECT_NEAR(Listen(1.0).left / full, 2.0f, 0.05f);
    EXPECT_LT(SteadyLevel(), SILENCE);

    for (int i = 0; i < 300; ++i) emitter->PlayOneShot(Clip(i % 2 ? "pain" : "tnt"));
    // The lower bound shows that the crowd is still heard, the upper one that the mix stays within
    // full scale but for rounding.
    EXPECT_THAT(Listen(1.0).peak, testing::AllOf(testing::Gt(0.5f), testing::Le(1.00001f)));
}

TEST_F(SoundEmitterTest, AnImportantSoundKeepsItsVoiceAmongTooMany) {
    const auto crowd = Spawn<SoundEmitter>();
    // Muted sounds still compete for voices but add nothing to the mix, so the level tells whether
    // the first emitter kept its voice.
    crowd->mute = true;
    for (std::size_t i = 0; i < AudioOutput::MAX_VOICES; ++i) crowd->PlayOneShot(Clip("ambience"));
    EXPECT_NEAR(SteadyLevel(), full, 0.001f);
    // A lower number is more important. The crowd now takes every voice, and being muted it leaves
    // silence.
    crowd->priority = 0;
    EXPECT_LT(SteadyLevel(), SILENCE);
}

}  // namespace
}  // namespace Engine
