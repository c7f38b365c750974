/*
 * Turns live particles into draw queue entries: a posed mesh for each if the system has one,
 * otherwise a card in a shared quad list. Position and velocity are brought into the world first,
 * and size and colour are multiplied by their factors for the particle's age.
 */
#include "engine/render/drawing/draw_queue.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

template <class T>
T OverLife(const std::vector<T>& keys, float age, T withoutKeys) {
    // Three keys at age 0.75 give place 1.5, halfway between the second and third. At age 1 the
    // `min` below keeps the upper key inside the list.
    if (keys.empty()) return withoutKeys;
    const float place = Clamp01(age) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)],
                place - static_cast<float>(before));
}

/// The directions of a particle's right and top edge.
struct CardAxes {
    CardAxes Turned(float degrees) const {
        if (degrees == 0.0f) return *this;
        const float cosine = std::cos(degrees * DEGREES_TO_RADIANS),
                    sine = std::sin(degrees * DEGREES_TO_RADIANS);
        // Turns the card within its own plane: at 90 degrees right becomes up, and up becomes the
        // old left.
        return {right * cosine + up * sine, up * cosine - right * sine};
    }

    Vector3 right;
    Vector3 up;
};

}  // namespace

void ParticleSystem::Submit(DrawQueue& queue) const {
    if (particles.empty()) return;
    const Viewpoint& view = queue.View();
    const Matrix4 toWorld = worldSpace ? Matrix4(1.0f) : GetTransform().LocalToWorld();
    const float scale = glm::length(Vector3(toWorld[0]));
    // Stays null with a mesh; the loop then continues before it reaches `cards`.
    QuadList* cards =
        mesh ? nullptr : &queue.AddQuads(*this, texture, GetTransform().Position(), Batching::Merged);

    for (const Particle& particle : particles) {
        const Vector3 center = toWorld * Vector4(particle.position, 1.0f);
        const float width = particle.size * scale * OverLife(sizeOverLife, particle.age, 1.0f);
        const Color tint = color * particle.color * OverLife(colorOverLife, particle.age, Colors::WHITE);
        if (mesh) {
            Matrix4 pose = glm::mat4_cast(AngleAxis(particle.rotation, particle.axis)) * width;
            // Set after the scaling, which would otherwise multiply the position and the last
            // element too.
            pose[3] = {center, 1.0f};
            queue.AddMesh(*this, *mesh, pose, tint);
            continue;
        }

        CardAxes axes{view.right, view.up};
        float length = width;
        if (look == ParticleLook::Stretched) {
            // The zero w leaves out the object's position, which must not affect a velocity.
            const Vector3 velocity = toWorld * Vector4(particle.velocity, 0.0f);
            axes = {Normalized(glm::cross(velocity, view.SightTo(center))), Normalized(velocity)};
            // At speed 10 and a stretch of 0.05 the card is 0.5 longer than it is wide.
            length += glm::length(velocity) * stretch;
        } else if (look == ParticleLook::Tumbling) {
            const Quaternion turn = AngleAxis(particle.rotation, particle.axis);
            axes = {turn * view.right, turn * view.up};
        } else {
            axes = axes.Turned(particle.rotation);
        }
        cards->Add(center, axes.right * width * 0.5f, axes.up * length * 0.5f, tint);
    }
}

}  // namespace Engine
