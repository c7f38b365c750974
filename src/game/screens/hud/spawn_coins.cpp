/*
 * Finds the route follower below this object and switches its permission and its activity
 * together. Start turns it off, so the coin waits for StartCoinsParticle.
 */
#include "game/screens/hud/spawn_coins.h"

#include "game/screens/hud/bezier_follow.h"

namespace Tollan {

void SpawnCoins::Reflect(Type<SpawnCoins>& type) {
    type.Method("StartCoinsParticle", &SpawnCoins::StartCoinsParticle);
    type.Method("StopCoinsParticle", &SpawnCoins::StopCoinsParticle);
}

void SpawnCoins::Awake() {
    instance = this;
    // Inactive objects are included, as the follower may be switched off already.
    bezierFollow = GetComponentInChildren<BezierFollow>(Inactive::Include);
}

void SpawnCoins::SetFlying(bool flying) {
    if (!bezierFollow) return;  // Its screen has not been shown yet.
    bezierFollow->routineAllowed = flying;
    bezierFollow->GetObject().SetActive(flying);
}

}  // namespace Tollan
