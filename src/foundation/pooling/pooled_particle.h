#pragma once

#include "foundation/orvane.h"

namespace Orvane::Programming::Pooling {

/// Returns its object to the nearest pool above it when the particle system beside it has played out.
class PooledParticle : public Component {
protected:
    void Awake() override;

private:
    void OnParticleSystemStopped();
};

}  // namespace Orvane::Programming::Pooling
