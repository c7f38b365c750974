/*
 * Components that tie an animation, particles and the place of a read-out to a charge trap. The
 * animation polls the trap's `down` flag in Update, while the particles follow its events.
 */
#include "game/traps/reactions/hold_reactions.h"

#include <utility>

#include "game/traps/hold_charge_trap.h"

namespace Tollan {

void AnimationOnTrapHold::Reflect(Type<AnimationOnTrapHold>& type) {
    type.Field("trap", &AnimationOnTrapHold::trap);
    type.Field("anim", &AnimationOnTrapHold::anim);
    type.State("held", &AnimationOnTrapHold::held);
}

void AnimationOnTrapHold::Update() {
    // Stores the new state and compares the old one with it, so only a change goes on. From false
    // to true, exchange returns false, the test fails, and `held` is already true for the choice
    // below.
    if (std::exchange(held, trap->down) == trap->down) return;
    if (held) {
        anim->Play();
    } else {
        anim->Stop();
    }
}

void HoldActivateParticle::Reflect(Type<HoldActivateParticle>& type) {
    type.Field("holdChargeTrap", &HoldActivateParticle::holdChargeTrap);
    type.Field("particle", &HoldActivateParticle::particle);
}

void HoldActivateParticle::Awake() {
    holdChargeTrap->onTrapUsed.Add(this, [this] { particle->Play(); });
    holdChargeTrap->onTrapUnused.Add(this, &HoldActivateParticle::StopParticle);
    // The effect stops on release or when the trap ends, whichever comes first.
    holdChargeTrap->onTrapEnded.Add(this, &HoldActivateParticle::StopParticle);
}

void ChargeOnTrapHold::Reflect(Type<ChargeOnTrapHold>& type) {
    type.Field("trap", &ChargeOnTrapHold::trap);
    type.Field("text", &ChargeOnTrapHold::text);
    type.Field("anchor", &ChargeOnTrapHold::anchor);
    type.Field("offset", &ChargeOnTrapHold::offset);
    type.Field("scale", &ChargeOnTrapHold::scale);
}

void ChargeOnTrapHold::Awake() {
    if (!anchor) anchor = GetTransform();
}

}  // namespace Tollan
