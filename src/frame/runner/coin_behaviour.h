#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/render/particle_system.h"
#include "foundation/orvane.h"

namespace Orvane::RunnerTemplate {

/// A coin on the track, which pays once when a runner touches its trigger.
class CoinBehaviour : public Component, public ContactListener {
public:
    static void Reflect(Type<CoinBehaviour>& type);

    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> m_Mesh;
    Ref<ParticleSystem> m_DestroyParticle;
    int m_CoinValue = 1;
    float m_CollectedRotationSpeed = 1.0f;  ///< Degrees a second.

private:
    void Update() override;

    bool m_Collected = false;
};

}  // namespace Orvane::RunnerTemplate
