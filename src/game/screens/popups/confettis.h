#pragma once

#include "engine/render/particle_system.h"
#include "game/tollan.h"

namespace Tollan {

class Confettis : public Component {
public:
    static void Reflect(Type<Confettis>& type);

    void Play();
    /// Also clears what is in the air.
    void Stop();

    static inline ClassWide<Ref<Confettis>> instance;

    std::vector<Ref<ParticleSystem>> confettis;

private:
    void Awake() override { instance = this; }
};

}  // namespace Tollan
