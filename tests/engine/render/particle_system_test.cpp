/*
 * Runs particle systems for measured times, then counts the particles or looks at the picture. The
 * figures depend on each system's schedule, on lifetimes long enough to outlast the run, and on
 * how Stop, Play and child systems interact.
 */
#include "engine/render/particle_system.h"

#include "drawing_test.h"

namespace Engine {
namespace {

using namespace Colors;

class Particles : public DrawingTest {
protected:
    Ref<ParticleSystem> AddSystem(const std::string& fields, const std::string& object = "") {
        return Add("ParticleSystem", fields, object)->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, EmitOnScheduleWithoutTouchingTheRunsRandomNumbers) {
    // After 2 seconds the first system has its burst of 5 and 10 from one second at rate 10.5, the
    // half particle dropped. The looping one has burst at 0, 0.7 and 1.4, so 3 * 2 = 6.
    const auto once = AddSystem(R"("delay": 0.5, "burst": 5, "rate": 10.5, "lifetime": 9)");
    const auto looping = AddSystem(R"("loop": true, "duration": 0.7, "burst": 2, "lifetime": 9)");
    const auto capped = AddSystem(R"("rate": 1e30, "maxParticles": 7, "lifetime": 9)");
    Random::Seed(3);
    const float next = Random::Fraction();
    Random::Seed(3);

    RunSeconds(0.4);
    EXPECT_EQ(once->ParticleCount(), 0);
    RunSeconds(1.6);
    EXPECT_EQ(once->ParticleCount(), 15);
    EXPECT_EQ(looping->ParticleCount(), 6);
    EXPECT_EQ(capped->ParticleCount(), 7);
    // The same seed still gives the same next number, so emitting must not draw from the shared
    // generator.
    EXPECT_EQ(Random::Fraction(), next);
}

TEST_F(Particles, ReportTheirEndOnceTheChildrenAreDone) {
    // The parent emits nothing and ends after 0.1 seconds, but the child's particle lives on, so
    // the stop is reported between 0.9 and 1.2 seconds after Play. Destroying the object then
    // empties the reference.
    const auto parent = Spawn(R"({"components": [
        {"type": "ParticleSystem", "playOnAwake": false, "duration": 0.1, "stopAction": "Destroy"}],
        "children": [{"name": "Child", "components": [
            {"type": "ParticleSystem", "playOnAwake": false, "duration": 0.1, "burst": 1}]}]})")
                            ->GetComponent<ParticleSystem>();
    int stops = 0;
    parent->onStopped.Add(&owner, [&] { ++stops; });
    RunSeconds(0.2);
    parent->Play();
    RunSeconds(0.9);
    EXPECT_EQ(stops, 0);
    RunSeconds(0.3);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(parent);
}

TEST_F(Particles, StopKeepsOrClearsThemAndPlayStartsAgain) {
    const auto system = AddSystem(R"("burst": 3)");
    RunFrames();
    // A plain Stop keeps the three live particles, and Play bursts three more.
    system->Stop();
    system->Play();
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 6);
    system->Stop(WithChildren::Yes, LiveParticles::Clear);
    RunFrames();
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(Particles, FlyAndChangeOverTheirLife) {
    const std::string rising = R"("burst": 1, "angle": 0, "speed": 3, "lifetime": 2, "size": 1, )";
    // After one second of two the particle has risen 3, drifted 0.5 * 2 * 1 = 1 sideways, grown to
    // size 2 and turned half blue. It stays at (1, 3) when its system moves, while the carried one
    // follows to (-3, 3).
    const auto free = AddSystem(rising + R"("acceleration": [2, 0, 0], "sizeOverLife": [1, 3],
                                            "colorOverLife": ["#ff0000", "#0000ff"])");
    const auto carried = AddSystem(rising + R"("worldSpace": false, "colors": ["#00ff00"])");
    // Turned to fly along +x, this one is at x = 2 and is drawn longer along its path but no
    // wider.
    AddSystem(rising + R"("look": "Stretched", "stretch": 1)",
              R"("position": [-1, -3, 0], "rotation": [0, 0, -90])");
    AddSystem(rising + R"("mesh": "sphere", "material": "unlit")", R"("position": [4, -3, 0])");
    RunSeconds(1.0);
    free->GetTransform().SetPosition({-3, 0, 0});
    carried->GetTransform().SetPosition({-3, 0, 0});
    Shoot();

    EXPECT_THAT(At(1.8f, 3.7f), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(-3, 3), Shows(GREEN));
    EXPECT_THAT(At(3.7f, -3), Shows(WHITE));
    EXPECT_THAT(At(2, -2.2f), Shows(BLACK));
    EXPECT_THAT(At(4, 0), Shows(WHITE));
}

}  // namespace
}  // namespace Engine
