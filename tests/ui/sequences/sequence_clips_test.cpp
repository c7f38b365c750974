/*
 * Plays one-clip timelines and checks what tween, audio and particle clips do to the box, a sound
 * source and a particle system. SpawnTween fills in the fields of a tween clip and hands them to
 * SpawnClip, which places the clip from 0.5 to 1.5 seconds. The waits follow from that: 0.4
 * seconds is before the clip, 1.0 its middle and 1.6 past its end.
 */
#include "audio/audio_manager.h"
#include "engine/render/particle_system.h"
#include "ui/sequences/tween_director.h"
#include "ui/timeline_test.h"

namespace Orvane::Animation::Tweening {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Hum is 1, the number in the clip's m_AudioEvent, while the manager's event file lists it by
// name.
enum class Sound { None, Hum };
void Reflect(Type<Sound>& type) {
    type.Mark(Audio::AudioEnumAttribute());
}

class SequenceClipTest : public TimelineTest {
protected:
    /// A sequence with one clip that runs from 0.5 to 1.5 seconds.
    Ref<TweenDirector> SpawnClip(const std::string& kind, const std::string& fields) {
        return SpawnPlayer<TweenDirector>(fmt::format(R"({{ "type": "TweenTimelineAsset", "tracks": [
            {{ "type": "TweenPlayableTrack", "clips": [
               {{ "start": 0.5, "duration": 1, "asset": {{ "type": "{}", {} }} }}] }}] }})",
                                                      kind, fields));
    }
    Ref<TweenDirector> SpawnTween(const std::string& animation, const std::string& fields) {
        return SpawnClip(
            "TweenTimelineClip",
            fmt::format(R"("m_AffectedTransform": "box", "m_AnimationType": "{}", {})", animation, fields));
    }

    // With both flags the initial value is applied as soon as the director plays, half a second
    // before the clip begins.
    const std::string FROM_INITIAL = R"("m_BooleanParameter": true, "m_SetInitialValuesAtStart": true)";
};

TEST_F(SequenceClipTest, EachKindGoesFromItsInitialValueToItsTarget) {
    struct Case {
        std::string animation;
        std::string fields;
        std::function<float()> read;
        float from;
        float to;
    };
    // TranslateTo ends on the mark, 100 left of the right edge. The box is anchored to the centre,
    // which gives 1080 - 540 - 100 = 440.
    const Case cases[] = {
        {"TranslateTo", R"("m_InitialTransformParameter": "box", "m_TargetTransformParameter": "mark")",
         [&] { return box->AnchoredPosition().x; }, 40.0f, 440.0f},
        {"Rotate", R"("m_InitialVector3Parameter": [0, 0, 20], "m_TargetVector3Parameter": [0, 0, 100])",
         [&] { return box->EulerAngles().z; }, 20.0f, 100.0f},
        {"Scale", R"("m_InitialVector3Parameter": 4, "m_TargetVector3Parameter": 2)",
         [&] { return box->LocalScale().y; }, 4.0f, 2.0f},
        {"Color", R"("m_InitialColorParameter": [0.2, 0, 0, 1], "m_TargetColorParameter": [0.6, 0, 0, 1])",
         [&] { return image->color.r; }, 0.2f, 0.6f},
        {"Fill", R"("m_InitialFloatParameter": 0.1, "m_TargetFloatParameter": 0.7)",
         [&] { return image->FillAmount(); }, 0.1f, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        // A share of the way, so that rising and falling values meet the same checks: Scale at 3.5
        // gives (3.5 - 4) / (2 - 4) = 0.25, which is InQuad at half time.
        const auto progress = [&] { return (c.read() - c.from) / (c.to - c.from); };
        const auto director = SpawnTween(c.animation, c.fields + R"(, "m_Curve": "InQuad", )" + FROM_INITIAL);
        EXPECT_EQ(director->PlayableAsset()->tracks[0]->clips[0].displayName, c.animation);
        director->Play();
        EXPECT_NEAR(progress(), 0.0f, 0.001f);
        RunPlay(1.0);
        EXPECT_NEAR(progress(), 0.25f, 0.02f);
        RunSeconds(0.6);
        EXPECT_NEAR(progress(), 1.0f, 0.001f);
    }
}

TEST_F(SequenceClipTest, ASlideInWaitsOffStageAndASlideOutEndsHidden) {
    SpawnTween("TranslateOutOfScreen", FROM_INITIAL)->Play();
    RunPlay(0.4);
    EXPECT_FALSE(IsShown());
    RunSeconds(0.6);
    EXPECT_TRUE(IsShown());
    // The box comes from below: 960 for half the canvas and 50 for half its own height put it at
    // -1010, and halfway from there to 60 is -475.
    EXPECT_THAT(box->AnchoredPosition(), IsNear(Vector2(40, -475), 20.0f));
    RunSeconds(0.6);

    SpawnTween("TranslateOutOfScreen", R"("m_ScreenDirectionParameter": "Left")")->Play();
    RunPlay(1.0);
    // Off the left edge is -540 - 100 = -640, so halfway from 40 is -300.
    EXPECT_THAT(box->AnchoredPosition(), IsNear(Vector2(-300, 60), 15.0f));
    RunSeconds(0.6);
    EXPECT_FALSE(IsShown());
    // Once hidden, the box is back at its resting place, ready for a later slide in.
    EXPECT_THAT(box->AnchoredPosition(), IsNear(Vector2(40, 60), 0.01f));
}

TEST_F(SequenceClipTest, ATweenPausesAndResumesWithItsTimelineAndEvaluatingStartsNone) {
    const auto director = SpawnTween("Fill", R"("m_TargetFloatParameter": 0)");
    const auto pauseAfter = [&](double seconds) {
        director->Play();
        RunSeconds(seconds);
        director->Director()->Pause();
    };
    pauseAfter(0.75);
    RunSeconds(1.0);
    EXPECT_NEAR(image->FillAmount(), 0.75f, 0.04f);
    pauseAfter(0.25);
    // Evaluating a paused timeline must not set its tween going: the value stays at 0.5, where
    // 0.75 + 0.25 seconds of play left it.
    director->Evaluate();
    RunSeconds(1.0);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 0.04f);
}

TEST_F(SequenceClipTest, ReportsWhatAClipLacks) {
    image->Destroy();
    RunFrames();
    for (const char* animation : {"Color", "Fill", "TranslateTo"}) {
        // SpawnTween puts a comma before the fields, so one has to be passed to keep the JSON
        // valid.
        SpawnTween(animation, R"("m_BooleanParameter": false)")->Play();
    }
    RunSeconds(1.6);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[TweenTimelineSequence] Could not find a color property on object Box",
                            "[TweenTimelineSequence] Could not find an image component on object Box",
                            "[TweenTimeline] No target transform specified"));

    SpawnClip("TweenTimelineClip", R"("m_AffectedTransform": "nobody")")->Play();
    RunSeconds(1.6);
    EXPECT_THAT(TakeErrors(), Contains("[TweenTimeline] No affected transform specified").Times(2));
}

TEST_F(SequenceClipTest, AnAudioTriggerPlaysItsEventWhenItsClipBegins) {
    // Comes before the manager is spawned, whose event file names a value of this enum.
    Registry::Add<Sound>(Module::Game);
    const auto source = Spawn(R"({ "template": "audio_manager", "components": [{ "type": "AudioManager",
        "m_AudioEventFile": { "m_Events": [["Hum", { "Clips": ["blip_loop"], "Volume": 0.6 }]] } }] })")
                            ->GetComponent<SoundEmitter>();
    SpawnClip("TweenTimelineAudioTriggerClip", R"("m_AudioEvent": 1, "m_Pitch": 2)")->Play();
    RunSeconds(0.4);
    EXPECT_FALSE(source->IsPlaying());
    RunSeconds(0.2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->pitch, 2.0f);
    EXPECT_EQ(source->volume, 0.6f);
}

TEST_F(SequenceClipTest, AParticleTriggerClearsOrAddsToWhatIsThere) {
    auto& particles = box->GetObject().AddComponent<ParticleSystem>();
    particles.Stop();
    particles.burst = 5;
    particles.duration = 0.1f;
    particles.lifetime = {100.0f};
    // The long lifetime keeps earlier bursts alive: 5, then 5 + 5 = 10, and with clearing the 10
    // go before 5 new ones come.
    for (const auto& [clears, count] : {std::pair(false, 5), std::pair(false, 10), std::pair(true, 5)}) {
        SpawnClip("TweenTimelineParticleTriggerClip",
                  fmt::format(R"("m_ParticleSystem": "box", "m_ClearBeforePlay": {})", clears))
            ->Play();
        RunSeconds(1.0);
        EXPECT_EQ(particles.ParticleCount(), count);
    }
}

}  // namespace
}  // namespace Orvane::Animation::Tweening
