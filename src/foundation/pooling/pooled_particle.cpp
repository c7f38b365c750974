/*
 * Sends a finished particle effect back to the ObjectPool among its parents, which deactivates it
 * for reuse.
 */
#include "foundation/pooling/pooled_particle.h"

#include "engine/render/particle_system.h"
#include "foundation/pooling/object_pool.h"

namespace Orvane::Programming::Pooling {

void PooledParticle::Awake() {
    const Ref<ParticleSystem> particles = GetComponent<ParticleSystem>();
    // The object has to outlive its effect, since the pool will hand it out again.
    particles->stopAction = ParticleStopAction::None;
    particles->onStopped.Add(this, &PooledParticle::OnParticleSystemStopped);
}

void PooledParticle::OnParticleSystemStopped() {
    GetComponentInParent<ObjectPool>()->PoolReturn(GetObject());
}

}  // namespace Orvane::Programming::Pooling
