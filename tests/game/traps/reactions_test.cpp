/*
 * Tests the components that react when a trap fires, is held or catches a runner. PlayTrap builds
 * a one-trap course from JSON, with a volume that can catch runners and a prop that can rise and
 * sparkle, and FireAndWait then presses the button and lets time pass. Strike combines the two for
 * reactions that change a victim and hands back the runner. The prop's animation is linear, which
 * lets its height serve as a clock.
 */
#include "../game_test.h"
#include "engine/device/haptics.h"
#include "engine/render/particle_system.h"
#include "game/camera/screen_shake.h"
#include "game/crowd/ragdoll.h"
#include "game/traps/reactions/delayed_reactions.h"
#include "game/traps/reactions/door.h"
#include "game/traps/reactions/hold_reactions.h"
#include "game/traps/trap.h"

namespace Tollan {
namespace {

using testing::ElementsAre;

// Ends in a comma, so it has to be followed by at least one more component.
constexpr const char* TRIGGER =
    R"({ "type": "TriggerTrap", "trigger": "#Volume", "colliderEvents": "#Volume" },)";

class ReactionTest : public GameTest {
protected:
    /// Plays a trap that has these components, a volume, and a prop that can rise and sparkle.
    void PlayTrap(const std::string& components, const std::string& onVolume = "",
                  const std::string& onProp = "") {
        // Starts afresh each time, so a test can play several traps one after another.
        Relaunch();
        // The pieces are pasted into JSON lists. What goes on the volume or the prop stands before
        // other components and must end in a comma, while the trap's own list must not. The
        // volume's collider starts disabled, so it catches nobody until something enables it. The
        // prop rises one unit in one second.
        OpenCourse(R"({ "components": [)" + components + R"(], "children": [
            { "name": "Volume", "layer": "Trap", "components": [)" +
                       onVolume + R"(
                { "type": "BoxCollider", "isTrigger": true, "enabled": false, "size": [6, 4, 4] },
                { "type": "ColliderEventTransmitter" } ] },
            { "name": "Prop", "components": [)" +
                       onProp + R"(
                { "type": "Animation", "playAutomatically": false,
                  "clip": { "name": "Rise", "tracks": { "position.y": [[0, 0], [1, 1, "Linear"]] } } },
                { "type": "ParticleSystem", "playOnAwake": false, "loop": true } ] } ] })",
                   1, 2);
        PlayWithStandingCrowd();
        prop = Traps::instance->GetTrap()->GetTransform().Find("Prop");
    }

    void FireAndWait(double seconds) {
        Traps::instance->ActivateButtonDown();
        RunSeconds(seconds);
    }

    /// The victim of a trigger trap that has this reaction.
    RunnerBehaviour& Strike(const std::string& reaction) {
        PlayTrap(TRIGGER + (R"({ "triggerTrap": "#", )" + reaction + "}"));
        RunnerBehaviour& runner = PlaceRunner(0, 5.0f);
        FireAndWait(0.3);
        return runner;
    }

    bool IsSparkling() const { return prop->GetComponent<ParticleSystem>()->IsEmitting(); }

    Ref<Transform> prop;
};

TEST_F(ReactionTest, AnimationsStartAtTheFiringOrAfterTheirDelay) {
    struct Case {
        std::string reaction;
        std::string onProp;
        float heightAfterHalfASecond;
    };
    // The prop rises one unit a second, so its height tells how long it has been playing. After
    // half a second that is 0.5; with a delay of 0.3 it is 0.5 - 0.3 = 0.2; started a quarter of
    // the way in, it is 0.25 + 0.5 = 0.75.
    const Case cases[] = {
        {R"("type": "AnimationOnTrapUse", "anim": "#Prop")", "", 0.5f},
        {R"("type": "AnimationsOnTrapUse", "anims": ["#Prop"])", "", 0.5f},
        {R"("type": "SpikesAnimation", "spikes": ["#Prop"])",
         R"({ "type": "AnimationWithDelay", "delay": 0.3 },)", 0.2f},
        {R"("type": "AnimationOnTrapUse", "anim": "#Prop")",
         R"({ "type": "AnimationTimeStart", "animationName": "Rise", "startTimePercentage": 0.25 },)", 0.75f},
    };
    for (const Case& c : cases) {
        PlayTrap(TRIGGER + (R"({ "trap": "#", )" + c.reaction + "}"), "", c.onProp);
        FireAndWait(0.5);
        EXPECT_NEAR(prop->LocalPosition().y, c.heightAfterHalfASecond, 0.04f) << c.reaction << c.onProp;
    }
}

TEST_F(ReactionTest, ShakesSoundsAndParticlesWaitForTheirMoment) {
    // TRIGGER is a plain character pointer, so the literal has to become a std::string before the
    // two can be joined.
    PlayTrap(TRIGGER + std::string(R"({ "type": "ScreenShakeOnTrapUse", "trap": "#" },
        { "type": "PlayParticlesOnTrapUse", "m_Particles": ["#Prop"], "m_Delay": 0.2 },
        { "type": "PlaySoundOnTrapUse", "sound": "Null", "delay": 0.4 })"));
    FireAndWait(0.05);
    // The checks fall at 0.05, 0.15, 0.3 and 0.45 s after the firing. The shake starts between the
    // first two, the particles after their 0.2 s and the sound after its 0.4 s.
    EXPECT_LE(ScreenShake::instance->timer, 0.0f);
    RunSeconds(0.1);
    EXPECT_GT(ScreenShake::instance->timer, 0.9f);
    EXPECT_FALSE(IsSparkling());
    RunSeconds(0.15);
    EXPECT_TRUE(IsSparkling());
    EXPECT_THAT(TakeErrors(), ElementsAre());
    RunSeconds(0.15);
    // No sound has this name, so the error about it marks the moment at which the sound was due.
    EXPECT_THAT(TakeErrors(), ElementsAre("SoundNull not found"));
}

TEST_F(ReactionTest, ADelayedReactionWithoutATrapRemovesItself) {
    const Ref<PlaySoundOnTrapUse> reaction = Spawn<PlaySoundOnTrapUse>();
    RunFrames();
    // The reference tests as false once its object has been destroyed.
    EXPECT_FALSE(reaction);
}

TEST_F(ReactionTest, ToggledObjectsAreBackForTheNextPlay) {
    PlayTrap(
        TRIGGER +
        std::string(R"({ "type": "ToggleOnTrapUse", "trap": "#", "objects": ["#Prop"], "toggle": true })"));
    // The prop starts active, so toggling switches it off; the restart has to bring it back.
    FireAndWait(0.1);
    EXPECT_FALSE(prop->GetObject().ActiveSelf());
    Game().Restart();
    EXPECT_TRUE(prop->GetObject().ActiveSelf());
}

TEST_F(ReactionTest, AFiringVibratesUnlessThatIsSwitchedOff) {
    struct Recorder : Haptics {
        void Play(HapticType type) override { played.push_back(type); }
        std::vector<HapticType> played;
    };
    PlayTrap(R"({ "type": "Trap" }, { "type": "VibrationOnTrapUsed", "trap": "#" })");
    const auto haptics = std::make_shared<Recorder>();
    // Installed after PlayTrap, so pulses from starting the game are not recorded.
    Haptics::current = haptics;
    FireAndWait(0.1);
    Save::data->vibrations = false;
    FireAndWait(0.1);
    // Two firings and one pulse: the second came with vibrations switched off in the save.
    EXPECT_THAT(haptics->played, ElementsAre(HapticType::MediumImpact));
}

TEST_F(ReactionTest, HoldReactionsLastAsLongAsTheCharge) {
    PlayTrap(
        R"({ "type": "HoldChargeTrap", "trigger": "#Volume", "colliderEvents": "#Volume", "chargeTime": 0.5 },
        { "type": "AnimationOnTrapHold", "trap": "#", "anim": "#Prop" },
        { "type": "HoldActivateParticle", "holdChargeTrap": "#", "particle": "#Prop" },
        { "type": "ChargeOnTrapHold", "trap": "#" }, { "type": "ShowChargeOnTrapHold" })");
    // The JSON names no anchor, so the component has to fall back on the trap's own transform.
    EXPECT_EQ(Scene::FindComponent<ChargeOnTrapHold>()->anchor.Get(),
              &Traps::instance->GetTrap()->GetTransform());
    FireAndWait(0.4);
    EXPECT_TRUE(IsSparkling());
    RunSeconds(0.5);
    EXPECT_FALSE(IsSparkling());
    // The charge ends at 0.5 s and the animation with it. Had the prop kept rising for the whole
    // 0.9 s, it would be near 0.9.
    EXPECT_NEAR(prop->LocalPosition().y, 0.5f, 0.06f);
}

TEST_F(ReactionTest, EntryReactionsChangeWhatBecomesOfTheVictim) {
    const auto hips = [](const RunnerBehaviour& runner) { return runner.ragdoll->GetTransform().Position(); };
    EXPECT_GT(hips(Strike(R"("type": "BumpOnTriggerTrapEnter", "bumpVector": [0, 1500, 0])")).y, 2.0f);
    EXPECT_NEAR(hips(Strike(R"("type": "TeleportOnTriggerTrapEnter", "position": [0, 0, -3])")).z, -3.0f,
                1.0f);
    EXPECT_EQ(
        Strike(R"("type": "CrushOnTriggerTrapEnter", "horizantal": true)").GetTransform().LocalScale().y,
        0.2f);

    const RunnerBehaviour& ghost = Strike(R"("type": "GhostRagdollOnTriggerTrapEnter")");
    // Gives the body time to sink. Ending below the ground shows that the floor no longer holds
    // it.
    RunSeconds(0.7);
    EXPECT_LT(hips(ghost).y, -1.0f);

    const RunnerBehaviour& burned = Strike(R"("type": "BurnOnTriggerTrapEnter")");
    // Spawned flames are recognised by bearing the name of the library's flame object. Their
    // number may vary from 3 to 5.
    const auto flames = std::ranges::count_if(
        burned.GetComponentsInChildren<Transform>(),
        [](const auto& part) { return part->GetObject().name == Library::instance->flameParticle->name; });
    EXPECT_TRUE(flames >= 3 && flames <= 5) << flames;
}

TEST_F(ReactionTest, ContactReactionsNeedNoHelpFromTheTrap) {
    PlayTrap(
        R"({ "type": "ActiveTrap" },
        { "type": "BumpOnActiveTrapEnter", "activeTrap": "#", "bumpVector": [0, 1500, 0] })",
        R"({ "type": "DamageOnCollision" }, { "type": "BurnOnCollision" }, { "type": "GhostRagdollOnDamage" },)");
    // No trap is fired in this test, so the collider, disabled at the start, is enabled by hand;
    // contact alone then sets off the reactions.
    Traps::instance->GetTrap()->GetComponentInChildren<Collider>()->SetEnabled(true);
    RunnerBehaviour& runner = PlaceRunner(0, 5.0f);
    RunSeconds(0.3);
    EXPECT_TRUE(runner.IsDead());
    EXPECT_TRUE(runner.IsBurning());
    // Trigger colliders do not collide, which is what makes the ragdoll a ghost. It must still
    // have been thrown upwards by the bump.
    EXPECT_TRUE(runner.ragdoll->colliders[0]->IsTrigger());
    EXPECT_GT(runner.ragdoll->GetTransform().Position().y, 2.0f);
}

TEST_F(ReactionTest, ADoorSwingsAtOnceOrByItsClips) {
    const Ref<Door> door = Spawn(R"({ "components": [
            { "type": "Door", "anim": "#", "left": "#Left", "right": "#Right" },
            { "type": "Animation", "clips": [{ "name": "A_Door_Open", "length": 1 }, { "name": "A_Door_Close", "length": 1 }] }],
        "children": [{ "name": "Left" }, { "name": "Right" }] })")
                               ->GetComponent<Door>();
    RunFrames();
    // The door begins open, with its leaves facing opposite ways. Toggling at once turns both to
    // face forward, that is, closed.
    EXPECT_THAT(door->left->Forward(), IsNear(Axis::RIGHT, 1e-4f));
    EXPECT_THAT(door->right->Forward(), IsNear(-Axis::RIGHT, 1e-4f));
    door->Open(false);
    EXPECT_FALSE(door->anim->IsPlaying());
    door->ToggleInstant();
    EXPECT_THAT(door->left->Forward(), IsNear(Axis::FORWARD, 1e-4f));
    door->ToggleNotInstant();
    // The door was closed by the step before, so this toggle has to pick the opening clip and not
    // the closing one.
    EXPECT_TRUE(door->anim->IsPlaying("A_Door_Open"));
}

}  // namespace
}  // namespace Tollan
