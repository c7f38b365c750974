/*
 * Reactions to a trap's firing: animations, particles, a camera shake, a vibration or a switch of
 * objects. The base's Awake subscribes to onTrapUsed of the trap it names, and each raise of that
 * event runs the subclass's React. A subclass therefore supplies React alone, unless it must
 * follow another event too.
 */
#include "game/traps/reactions/firing_reactions.h"

#include "game/camera/screen_shake.h"
#include "game/feedback/vibration.h"
#include "game/traps/reactions/animation_timing.h"
#include "game/traps/trap.h"

namespace Tollan {
namespace {

constexpr float SHAKE_DELAY = 0.1f;
constexpr float SHAKE_SECONDS = 1.0f;

}  // namespace

void FiringReaction::Reflect(Type<FiringReaction>& type) {
    type.Field("trap", &FiringReaction::trap);
}

void FiringReaction::Awake() {
    trap->onTrapUsed.Add(this, &FiringReaction::React);
}

void AnimationOnTrapUse::Reflect(Type<AnimationOnTrapUse>& type) {
    type.Base<FiringReaction>();
    type.Field("anim", &AnimationOnTrapUse::anim);
    type.Field("particle", &AnimationOnTrapUse::particle);
}

void AnimationOnTrapUse::React() {
    anim->Play();
    if (particle) particle->Play();
}

void AnimationsOnTrapUse::Reflect(Type<AnimationsOnTrapUse>& type) {
    type.Base<FiringReaction>();
    type.Field("anims", &AnimationsOnTrapUse::anims);
}

void AnimationsOnTrapUse::React() {
    for (const Ref<Animation>& anim : anims) anim->Play();
}

void SpikesAnimation::Reflect(Type<SpikesAnimation>& type) {
    type.Base<FiringReaction>();
    type.Field("spikes", &SpikesAnimation::spikes);
}

void SpikesAnimation::React() {
    for (const Ref<AnimationWithDelay>& spike : spikes) spike->Play();
}

void ScreenShakeOnTrapUse::Reflect(Type<ScreenShakeOnTrapUse>& type) {
    type.Base<FiringReaction>();
    type.Field("intensity", &ScreenShakeOnTrapUse::intensity);
    type.Method("Shake", &ScreenShakeOnTrapUse::Shake);
}

void ScreenShakeOnTrapUse::React() {
    // The shake waits a tenth of a second. The call goes by name, so the string must match the one
    // that Reflect registers.
    CallLater("Shake", SHAKE_DELAY);
}

void ScreenShakeOnTrapUse::Shake() {
    ScreenShake::instance->Shake(intensity, SHAKE_SECONDS);
}

void ToggleOnTrapUse::Reflect(Type<ToggleOnTrapUse>& type) {
    type.Base<FiringReaction>();
    type.Field("objects", &ToggleOnTrapUse::objects);
    type.Field("toggle", &ToggleOnTrapUse::toggle);
}

void ToggleOnTrapUse::Awake() {
    // This override replaces the base's Awake, so without this call React would not be subscribed.
    FiringReaction::Awake();
    // A new play puts the objects back to the `toggle` state, so an odd number of firings in the
    // last play does not carry over.
    trap->onTrapInitialize.Add(this, [this] {
        for (const Ref<SceneObject>& switched : objects) switched->SetActive(toggle);
    });
}

void ToggleOnTrapUse::React() {
    // Flips each object from its own present state: with `toggle` false, the first firing shows
    // them and the second hides them.
    for (const Ref<SceneObject>& switched : objects) switched->SetActive(!switched->ActiveSelf());
}

void VibrationOnTrapUsed::Reflect(Type<VibrationOnTrapUsed>& type) {
    type.Base<FiringReaction>();
    type.Field("type", &VibrationOnTrapUsed::type);
}

void VibrationOnTrapUsed::React() {
    Vibrate(type);
}

}  // namespace Tollan
