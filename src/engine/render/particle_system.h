#pragma once

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A number drawn anew for each particle. In data it is one number or [min, max].
struct ParticleRange {
    static void Reflect(Type<ParticleRange>& type);

    float min = 0.0f;
    float max = min;
};

/// Where particles start and which way they go. `Cone` and `Box` send them along the emitter's y axis;
/// `Circle` sends them outwards in its xz plane.
enum class EmitterShape { Cone, Sphere, Hemisphere, Circle, Box };

enum class ParticleLook {
    Billboard,  ///< Faces the camera.
    Stretched,  ///< Its top points along its motion.
    Tumbling,   ///< A card that turns about an axis of its own.
};

enum class ParticleStopAction { None, Disable, Destroy };
enum class WithChildren { No, Yes };
enum class LiveParticles { Keep, Clear };

/// Emits, moves and draws particles. Its random numbers are its own, so effects never change the run.
class ParticleSystem : public Renderer {
public:
    static void Reflect(Type<ParticleSystem>& type);
    /// For the frame loop.
    static void SimulateAll();

    /// Starts to emit from the beginning, unless it is emitting. Does nothing on an inactive object.
    void Play(WithChildren children = WithChildren::Yes);
    void Stop(WithChildren children = WithChildren::Yes, LiveParticles live = LiveParticles::Keep);

    bool IsEmitting() const { return emitting; }
    /// Whether it emits or has particles left.
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Submit(DrawQueue& queue) const override;

    Event<> onStopped;  ///< It has stopped emitting, and its last particle and its children's are gone.

    bool playOnAwake = true;  ///< Plays whenever it is enabled.
    bool loop = false;
    float duration = 1.0f;  ///< Seconds of emission, or of one loop.
    float delay = 0.0f;
    float rate = 0.0f;  ///< Particles a second.
    int burst = 0;      ///< Particles at the start of each loop.
    int maxParticles = 500;
    ParticleStopAction stopAction = ParticleStopAction::None;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.0f;
    float angle = 25.0f;  ///< The greatest lean, in degrees, from the y axis of a cone or a box.
    Vector3 box{1.0f};
    bool worldSpace = true;  ///< Otherwise live particles move and scale with the object.

    ParticleRange lifetime{1.0f};
    ParticleRange speed{1.0f};
    ParticleRange size{0.3f};
    ParticleRange rotation;     ///< In degrees.
    ParticleRange spin;         ///< In degrees a second.
    std::vector<Color> colors;  ///< Each particle takes one at random.
    Vector3 acceleration;       ///< Along the world's axes.
    float drag = 0.0f;          ///< The share of its speed that a particle loses in a second, roughly.

    // Factors, spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    ParticleLook look = ParticleLook::Billboard;
    float stretch = 0.05f;             ///< The seconds of motion that a stretched particle covers.
    std::shared_ptr<Texture> texture;  ///< Takes the place of the material's.
    std::shared_ptr<Mesh> mesh;        ///< Makes each particle a tumbling copy of it.

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector3 axis;
        Color color;
        float size = 0.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
        float age = 0.0f;  ///< From 0 to 1.
        float ageRate = 0.0f;
    };

    void OnEnable() override;
    void OnDisable() override;

    void ForSelfAnd(WithChildren children, FunctionRef<void(ParticleSystem&)> action);
    void Begin();
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count);
    Ray DrawLaunch();
    float Draw(ParticleRange range) { return random.Range(range.min, range.max); }
    void Finish();

    std::vector<Particle> particles;
    Random::Generator random;
    ActiveList<ParticleSystem>::Seat playingSeat;
    float clock = 0.0f;  ///< Seconds into the loop; negative during the delay.
    float owed = 0.0f;   ///< The fraction of a particle that the rate has built up.
    bool burstDue = false;
    bool emitting = false;
    bool playing = false;
};

}  // namespace Engine
