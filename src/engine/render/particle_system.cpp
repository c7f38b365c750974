/*
 * Runs the life of particle systems. `Begin` resets the emitter and joins the list of playing
 * systems, and `SimulateAll` steps that list once with the frame's time. Each step moves the old
 * particles, emits new ones and, once emission is over and no particle is left, tries to finish.
 * `emitting` ends with the emission, while `playing` lasts until `Finish` succeeds or the
 * component is disabled.
 */
#include "engine/render/particle_system.h"

#include "engine/core/class_wide.h"
#include "engine/core/time.h"
#include "engine/reflect/access.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float SHORTEST_TIME = 0.001f;
constexpr int MOST_PARTICLES = 100'000;

ClassWide<ActiveList<ParticleSystem>> playingSystems;
// Gives each system a seed as it begins; later draws come from the system's own generator.
ClassWide<Random::Generator> seeds;

/// Spread evenly over the directions within `degrees` of the y axis.
Vector3 DirectionInCone(Random::Generator& random, float degrees) {
    // Equal steps of height cover equal areas of a sphere, so an even draw of the height spreads
    // directions evenly. For 25 degrees it lies between about 0.906 and 1; for 180 it covers the
    // whole sphere.
    const float height = random.Range(std::cos(degrees * DEGREES_TO_RADIANS), 1.0f);
    const float spread = std::sqrt(std::max(1.0f - height * height, 0.0f));
    const float turn = random.Range(0.0f, 2.0f * PI);
    return {std::cos(turn) * spread, height, std::sin(turn) * spread};
}

}  // namespace

void ParticleRange::Reflect(Type<ParticleRange>& type) {
    type.Field("min", &ParticleRange::min);
    type.Field("max", &ParticleRange::max);
    type.Shorthand([](ParticleRange& range, const Value& value, const Resolver&) {
        const auto ends = FromValue<Vector2>(value);
        range = {ends.x, ends.y};
    });
}

void ParticleSystem::Reflect(Type<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("playOnAwake", &ParticleSystem::playOnAwake);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("duration", &ParticleSystem::duration);
    type.Field("delay", &ParticleSystem::delay);
    type.Field("rate", &ParticleSystem::rate);
    type.Field("burst", &ParticleSystem::burst);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Field("stopAction", &ParticleSystem::stopAction);
    type.Field("shape", &ParticleSystem::shape);
    type.Field("radius", &ParticleSystem::radius);
    type.Field("angle", &ParticleSystem::angle);
    type.Field("box", &ParticleSystem::box);
    type.Field("worldSpace", &ParticleSystem::worldSpace);
    type.Field("lifetime", &ParticleSystem::lifetime);
    type.Field("speed", &ParticleSystem::speed);
    type.Field("size", &ParticleSystem::size);
    type.Field("rotation", &ParticleSystem::rotation);
    type.Field("spin", &ParticleSystem::spin);
    type.Field("colors", &ParticleSystem::colors);
    type.Field("acceleration", &ParticleSystem::acceleration);
    type.Field("drag", &ParticleSystem::drag);
    type.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    type.Field("colorOverLife", &ParticleSystem::colorOverLife);
    type.Field("look", &ParticleSystem::look);
    type.Field("stretch", &ParticleSystem::stretch);
    type.Field("texture", &ParticleSystem::texture);
    type.Field("mesh", &ParticleSystem::mesh);
    type.State("isEmitting", &ParticleSystem::IsEmitting);
    type.State("isPlaying", &ParticleSystem::IsPlaying);
    type.State("particleCount", &ParticleSystem::ParticleCount);
    type.Method(
        "Play", +[](ParticleSystem& self) { self.Play(); });
    type.Method(
        "Stop", +[](ParticleSystem& self) { self.Stop(); });
}

void ParticleSystem::SimulateAll() {
    playingSystems->ForEach([seconds = Time::Delta()](ParticleSystem& system) { system.Simulate(seconds); });
}

void ParticleSystem::Play(WithChildren children) {
    ForSelfAnd(children, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop(WithChildren children, LiveParticles live) {
    // Even with `Clear`, `playing` stays true here: the next `Simulate` finds nothing left and
    // calls `Finish`, which raises `onStopped`.
    ForSelfAnd(children, [live](ParticleSystem& system) {
        system.emitting = false;
        if (live == LiveParticles::Clear) system.particles.clear();
    });
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Begin();
}

// Ends the run without `Finish`, so neither the stop action nor `onStopped` follows.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    playingSeat.Leave();
    emitting = playing = false;
}

void ParticleSystem::ForSelfAnd(WithChildren children, FunctionRef<void(ParticleSystem&)> action) {
    if (children == WithChildren::No) return action(*this);
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Begin() {
    // A system that has stopped emitting but still has live particles may begin again, and keeps
    // them.
    if (emitting || !Enabled() || !GetObject().ActiveInHierarchy()) return;
    random = Random::Generator(seeds->Next());
    // With a delay of 2 the clock starts at -2, and emission begins when it reaches 0.
    clock = -delay;
    owed = 0.0f;
    burstDue = emitting = playing = true;
    playingSeat.Join(playingSystems.Get(), *this);
}

void ParticleSystem::Simulate(float seconds) {
    // Moving first frees the places of dead particles for this step's emission, and lets new ones
    // be drawn where they start.
    MoveParticles(seconds);
    if (emitting) RunEmitter(seconds);
    if (!emitting && particles.empty()) Finish();
}

void ParticleSystem::MoveParticles(float seconds) {
    if (particles.empty()) return;
    // Particles that are not in world space live in the object's axes, so the world's acceleration
    // is turned back by the object's rotation.
    const Vector3 pull = worldSpace ? acceleration : glm::conjugate(GetTransform().Rotation()) * acceleration;
    // Exponential decay makes drag independent of the frame rate: a drag of 1 leaves about 37% of
    // the speed after a second, in however many steps.
    const float kept = drag == 0.0f ? 1.0f : std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + pull * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += particle.ageRate * seconds;
    }
    // The negated test also removes a particle whose age is not a number, which `age >= 1` would
    // keep.
    std::erase_if(particles, [](const Particle& particle) { return !(particle.age < 1.0f); });
}

void ParticleSystem::RunEmitter(float seconds) {
    // Time spent in the delay earns no particles: a step of 0.3 from -0.1 counts only 0.2 seconds.
    const float before = std::max(clock, 0.0f);
    clock += seconds;
    if (clock < 0.0f) return;

    if (std::exchange(burstDue, false)) Emit(burst);
    // Without a loop, time past the end is cut off: from 0.9 to 1.2 with a duration of 1 counts
    // 0.1 seconds. A loop counts it all, as the rest belongs to the next round. If 1.5 particles
    // are owed, one is emitted and 0.5 carried over.
    owed += rate * std::max((loop ? clock : std::min(clock, duration)) - before, 0.0f);
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Emit(due);

    if (clock < duration) return;
    clock = Repeat(clock, duration);
    // A loop goes on emitting and has its next burst in the following step; otherwise both end
    // here.
    emitting = burstDue = loop;
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not postponed, since the caller has already taken
    // them off `owed`.
    for (; count > 0 && ParticleCount() < std::min(maxParticles, MOST_PARTICLES); --count) {
        Ray launch = DrawLaunch();
        // Fixed in the world at launch, so the particle no longer follows the emitter. The
        // direction is only rotated, which keeps the object's scale out of the speed.
        if (worldSpace) {
            launch = {GetTransform().TransformPoint(launch.origin),
                      GetTransform().Rotation() * launch.direction};
        }
        // Life is stored as a rate: a lifetime of 2 gives 0.5 a second, and age reaches 1 after 2
        // seconds. `SHORTEST_TIME` prevents a division by zero.
        particles.push_back({
            .position = launch.origin,
            .velocity = launch.direction * Draw(speed),
            .axis = DirectionInCone(random, 180.0f),
            .color =
                colors.empty() ? Colors::WHITE : colors[random.Range(0, static_cast<int>(colors.size()))],
            .size = Draw(size),
            .rotation = Draw(rotation),
            .spin = Draw(spin),
            .ageRate = 1.0f / std::max(Draw(lifetime), SHORTEST_TIME),
        });
    }
}

Ray ParticleSystem::DrawLaunch() {
    if (shape == EmitterShape::Box) {
        const Vector3 place{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
        return {place * box, DirectionInCone(random, angle)};
    }
    // One point in the unit ball serves the remaining shapes: mirrored upwards for a hemisphere,
    // flattened to a disc for a cone, and pushed out to the rim for a circle.
    Vector3 place = random.InsideUnitSphere();
    if (shape == EmitterShape::Hemisphere) place.y = std::abs(place.y);
    if (shape == EmitterShape::Cone || shape == EmitterShape::Circle) place.y = 0.0f;
    if (shape == EmitterShape::Circle) place = Normalized(place);
    // The direction comes from the point before `radius` scales it, so a sphere of radius 0 still
    // sends particles all ways.
    return {place * radius, shape == EmitterShape::Cone ? DirectionInCone(random, angle) : Normalized(place)};
}

void ParticleSystem::Finish() {
    const auto isBusyChild = [this](const Ref<ParticleSystem>& system) {
        return &system->GetObject() != &GetObject() && system->playing;
    };
    // While a child plays, this system keeps its seat and `playing`, so each later step tries
    // again.
    if (std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), isBusyChild)) return;

    // Cleared before the event, so a listener that calls `Play` starts a new run that nothing here
    // undoes.
    playing = false;
    playingSeat.Leave();
    if (stopAction == ParticleStopAction::Disable) GetObject().SetActive(false);
    if (stopAction == ParticleStopAction::Destroy) GetObject().Destroy();
    onStopped.Raise();
}

}  // namespace Engine
