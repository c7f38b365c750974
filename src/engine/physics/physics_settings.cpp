/*
 * Loads the physics settings and expands the ignored pairs, given by layer name, into one mask of
 * met layers for each layer.
 */
#include "engine/physics/physics_settings.h"

#include "engine/scene/resources.h"

namespace Engine {

void PhysicsSettings::Reflect(Type<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity);
    type.Field("ignores", &PhysicsSettings::ignores);
}

std::shared_ptr<const PhysicsSettings> PhysicsSettings::Load() {
    return Resources::Load<PhysicsSettings>("physics");
}

void PhysicsSettings::OnAfterDeserialize() {
    met.fill({});
    for (const auto& [layerName, ignored] : ignores) {
        const int layer = Layers::Get(layerName);
        met[layer].bits &= ~ignored.bits;
        for (int other = 0; other < Layers::COUNT; ++other) {
            // Clears the opposite direction too: when layer 3 ignores layer 5, layer 5 also loses
            // bit 3.
            if (ignored.Contains(other)) met[other].bits &= ~(1u << layer);
        }
    }
}

}  // namespace Engine
