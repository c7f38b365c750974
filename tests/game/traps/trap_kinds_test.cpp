/*
 * Plays courses whose traps are written as JSON and watches what firing does to runners, thrown
 * balls and loose bodies. A test opens a course, starts a play with a standing crowd, fires
 * through the shared Traps::instance and lets game time pass before it looks. Loops over trap
 * kinds relaunch for each one, while loops over plays keep the same course, so that anything a
 * restart leaves behind would show.
 */
#include "../game_test.h"
#include "game/traps/projectile.h"
#include "game/traps/release_body_trap.h"
#include "game/traps/trigger_trap.h"

namespace Tollan {
namespace {

using testing::ElementsAre;

// The trap stands at z 5 and its box is 4 deep, so the zone reaches from z 3 to z 7.
constexpr float IN_ZONE = 5.0f;

/// A trap of that kind round a deadly volume, which is closed at first.
std::string WithVolume(const std::string& kindAndFields) {
    // The argument is pasted in after a comma, so it must be bare JSON fields without a comma at
    // the end.
    return R"({ "components": [{ "trigger": "#Volume", "colliderEvents": "#Volume", )" + kindAndFields +
           R"( }],
        "children": [{ "name": "Volume", "layer": "Trap", "components": [
            { "type": "BoxCollider", "isTrigger": true, "enabled": false, "size": [6, 4, 4] },
            { "type": "ColliderEventTransmitter" } ] }] })";
}

const std::string TRIGGER = WithVolume(R"("type": "TriggerTrap", "delay": 0.5, "duration": 1)");
const std::string HOLD = WithVolume(R"("type": "HoldChargeTrap", "chargeTime": 1.5)");
const std::string ACTIVE = R"({
    "components": [{ "type": "ActiveTrap", "objects": ["#Beams"], "delay": 0.5, "duration": 1 }],
    "children": [{ "name": "Beams", "active": false, "layer": "Trap", "components": [
        { "type": "BoxCollider", "isTrigger": true, "size": [6, 4, 4] }, { "type": "DamageOnCollision" } ] }] })";

class TrapKindTest : public GameTest {
protected:
    void Fire() { Traps::instance->ActivateButtonDown(); }

    /// Whether a runner that steps into the zone now dies there.
    bool IsDeadly() {
        // The check itself takes 0.1 s, which callers must count in their timings. A survivor goes
        // back to z -2, so that the next check again begins with a step into the zone.
        RunnerBehaviour& runner = PlaceRunner(0, IN_ZONE);
        RunSeconds(0.1);
        if (!runner.IsDead()) PlaceRunner(0, -2.0f);
        return runner.IsDead();
    }

    void OpenThrower() {
        WriteData("templates/test_ball.json", R"({ "name": "Ball", "layer": "Projectile", "components": [
            { "type": "Projectile", "collider": "#", "rb": "#" }, { "type": "SphereCollider", "radius": 0.2 },
            { "type": "Rigidbody", "mass": 2 } ] })");
        OpenCourse(R"({ "components": [{ "type": "ThrowerTrap", "throwers": ["#Gun"] }],
            "children": [{ "name": "Gun", "position": [0, 2, -2], "components": [
                { "type": "ArrowThrowerBehaviour", "templateToThrow": "test_ball", "gunEnd": "#", "force": 300 } ] }] })",
                   1, 1);
        PlayWithStandingCrowd();
    }
};

// After the firing, the checks run from 0.3 to 0.4 s, 0.55 to 0.65, 1.3 to 1.4 and 1.65 to 1.75. A
// delay of 0.5 and a duration of 1 give an open time from 0.5 to 1.5, hence no, yes, yes, no. The
// charge trap also ends at 1.5 but is open by the first check.
TEST_F(TrapKindTest, AVolumeIsDeadlyFromItsDelayToItsEnd) {
    for (const auto& [trap, opensAtOnce] : {std::pair{TRIGGER, false}, {ACTIVE, false}, {HOLD, true}}) {
        SCOPED_TRACE(trap);
        Relaunch();
        OpenCourse(trap, 1, 5);
        PlayWithStandingCrowd();
        EXPECT_FALSE(IsDeadly());
        Fire();
        RunSeconds(0.3);
        EXPECT_EQ(IsDeadly(), opensAtOnce);
        RunSeconds(0.15);
        EXPECT_TRUE(IsDeadly());
        RunSeconds(0.65);
        EXPECT_TRUE(IsDeadly());
        RunSeconds(0.25);
        EXPECT_FALSE(IsDeadly());
        EXPECT_FALSE(Traps::instance->GetTrap()->selected);
    }
}

TEST_F(TrapKindTest, ANewPlayFindsEveryVolumeClosedAndReady) {
    for (const std::string& trap : {TRIGGER, ACTIVE, HOLD}) {
        SCOPED_TRACE(trap);
        Relaunch();
        OpenCourse(trap, 1, 2);
        // The restart comes during the delay, while it is open, and after it has closed.
        for (const double secondsToRestart : {0.1, 0.8, 2.0}) {
            SCOPED_TRACE(secondsToRestart);
            PlayWithStandingCrowd();
            Fire();
            Game().RunnerPassed(*Crowd().runners[0]);
            RunSeconds(secondsToRestart);
            Game().Restart();

            PlayWithStandingCrowd();
            RunnerBehaviour& runner = PlaceRunner(0, IN_ZONE);
            // Standing in the zone for 1.5 s gives a delay or an open volume left from the last
            // play time to kill the runner.
            RunSeconds(1.5);
            EXPECT_FALSE(runner.IsDead());
            Fire();
            RunSeconds(0.7);
            EXPECT_TRUE(runner.IsDead());
            Game().Restart();
        }
    }
}

TEST_F(TrapKindTest, ATriggerTrapFiresOnceAndReportsEachLimb) {
    OpenCourse(TRIGGER, 1, 2);
    PlayWithStandingCrowd();
    TriggerTrap& trap = *Traps::instance->GetTrap().As<TriggerTrap>();
    int firings = 0;
    int entries = 0;
    trap.onTrapUsed.Add(&owner, [&] { ++firings; });
    trap.onTriggerTrapEnter.Add(&owner, [&] { ++entries; });
    PlaceRunner(0, IN_ZONE);
    // The presses come at 0, 0.1, 0.8 and 1.8 s: at the start, in the delay, while the volume is
    // open and after it has closed. The last three must not fire again.
    for (const double pause : {0.1, 0.7, 1.0, 0.1}) {
        Fire();
        RunSeconds(pause);
    }
    EXPECT_EQ(firings, 1);
    EXPECT_GT(entries, 1);
    EXPECT_EQ(Crowd().fallens.size(), 1u);
}

TEST_F(TrapKindTest, AChargeTrapThatAContinueAddsComesCharged) {
    OpenCourse(HOLD, 1, 2);
    Save::data->collection = GameManager::gameData->levels[1].layout;
    LoseRound();
    Game().Continue();
    // The added trap stands 10 further on, at z 15, and must kill without any time to charge
    // first.
    RunnerBehaviour& runner = PlaceRunner(0, IN_ZONE + 10.0f);
    Fire();
    RunSeconds(0.2);
    EXPECT_TRUE(runner.IsDead());
}

TEST_F(TrapKindTest, SelectionStaysInsideTheList) {
    OpenCourse(HARMLESS, 3, 1);
    Traps& traps = *Traps::instance;
    std::vector<int> selections;
    traps.onTrapSelected.Add(&owner, [&] { selections.push_back(traps.index); });
    traps.Previous();
    traps.Next();
    traps.Select(3);
    traps.Select(0);
    traps.Previous();
    traps.Next();
    // Index 3 is one past the end, and no such index is reported. After Select(0) the call to
    // Previous stays silent, so the final 1 comes from Next.
    EXPECT_THAT(selections, ElementsAre(2, 0, 1));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(traps.list[i]->selected, i == 1);
}

TEST_F(TrapKindTest, AThrowIsAsStrongAtAnyFrameRateAndSticksWhereItLands) {
    for (const int fps : {20, 120}) {
        options.framesPerSecond = fps;
        Relaunch();
        OpenThrower();
        RunSeconds(0.5);
        const Ref<Projectile> ball = Scene::FindComponent<Projectile>();
        EXPECT_THAT(ball->GetTransform().Position(), IsNear(Vector3(0, 2, 3), 1e-3f));

        Fire();
        // A force of 300 on a mass of 2 accelerates by 150, and 150 over 0.02 s gives the speed of
        // 3, however long a frame is.
        EXPECT_THAT(ball->rb->Velocity(), IsNear(Vector3(0, 0, 3), 1e-3f)) << fps;
        RunUntil([&] { return ball->stuck; });
        EXPECT_TRUE(ball->GetTransform().IsWithin(Course().GetTransform()));
    }
}

TEST_F(TrapKindTest, ProjectilesDoNotOutliveTheirPlay) {
    OpenThrower();
    for (const auto leave : {&GameManager::Restart, &GameManager::Previous}) {
        const Ref<Projectile> ball = Scene::FindComponent<Projectile>();
        Fire();
        RunFrames(2);
        (Game().*leave)();
        RunFrames();
        // The Ref turns false once its object is destroyed, and the frame run before this lets
        // that happen.
        EXPECT_FALSE(ball);
        PlayWithStandingCrowd();
    }
}

TEST_F(TrapKindTest, ReleasedBodiesAreBackInPlaceAfterARestart) {
    OpenCourse(R"({ "components": [{ "type": "ReleaseBodyTrap", "bodys": ["#Rock"], "pushForce": [0, 0, 4],
                                     "giveRotation": true, "rotationForce": [0, 5, 0] }],
        "children": [{ "name": "Rock", "layer": "Projectile", "position": [1, 3, 0],
                       "components": [{ "type": "Rigidbody" }, { "type": "SphereCollider" }] }] })",
               1, 1);
    // The reference is taken once and read in both plays, so the trap and its list have to survive
    // the restart.
    const std::vector<Ref<Rigidbody>>& bodies = Traps::instance->list[0].As<ReleaseBodyTrap>()->bodys;
    for (int play = 0; play < 2; ++play) {
        PlayWithStandingCrowd();
        RunSeconds(0.3);
        EXPECT_EQ(Traps::instance->list[0]->GetComponentsInChildren<Rigidbody>().size(), 1u);
        EXPECT_THAT(bodies.at(0)->GetTransform().Position(), IsNear(Vector3(1, 3, 5), 1e-3f));

        Fire();
        RunSeconds(0.3);
        // The push acts as a speed of 4, so 0.3 s carry the rock from z 5 to 6.2.
        EXPECT_NEAR(bodies[0]->GetTransform().Position().z, 6.2f, 0.15f);
        EXPECT_NEAR(bodies[0]->AngularVelocity().y, 5.0f, 0.2f);
        Game().Restart();
    }
}

}  // namespace
}  // namespace Tollan
