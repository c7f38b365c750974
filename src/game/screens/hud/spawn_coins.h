#pragma once

#include "game/tollan.h"

namespace Tollan {

class BezierFollow;

/// Switches the flying coin below it on and off.
class SpawnCoins : public Component {
public:
    static void Reflect(Type<SpawnCoins>& type);

    void StartCoinsParticle() { SetFlying(true); }
    void StopCoinsParticle() { SetFlying(false); }

    static inline ClassWide<Ref<SpawnCoins>> instance;

private:
    void Awake() override;
    void Start() override { StopCoinsParticle(); }

    void SetFlying(bool flying);

    Ref<BezierFollow> bezierFollow;
};

}  // namespace Tollan
