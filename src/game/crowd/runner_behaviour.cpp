/*
 * Carries one runner from its randomly drawn gait to its dance, cheer or death. A hit on any limb
 * comes in through the body part beside that collider and ends in `Damage`, which hands the figure
 * to the ragdoll and the runner to the pack's fallen. Dances and cheers hang on the movement's
 * stop event. Burning and crushing change the looks and set a flag, but do not kill by themselves.
 */
#include "game/crowd/runner_behaviour.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/instantiate.h"
#include "game/catalogue/library.h"
#include "game/common/draw_one.h"
#include "game/crowd/emotion_renderer.h"
#include "game/crowd/movement.h"
#include "game/crowd/pack.h"
#include "game/crowd/ragdoll.h"

namespace Tollan {
namespace {

// `GAIT_COUNT` must stay last, since it is the upper bound of the draw in `Start`.
enum Gait { PLAIN, DUMB, CAREFUL, GAIT_COUNT };

constexpr int DANCE_COUNT = 4;
constexpr int FEWEST_FLAMES = 3;
constexpr int MOST_FLAMES = 5;
constexpr float DEATH_EMOTICON_SECONDS = 2.0f;

/// Where in its clip a runner joins in, so that the crowd does not move as one.
float DrawClipStart() {
    return Random::Range(0.0f, 0.5f);
}

}  // namespace

void Skeleton::Reflect(Type<Skeleton>& type) {
    type.Field("head", &Skeleton::head);
    type.Field("rightHand", &Skeleton::rightHand);
    type.Field("leftHand", &Skeleton::leftHand);
}

void RunnerBehaviour::Reflect(Type<RunnerBehaviour>& type) {
    type.Field("anim", &RunnerBehaviour::anim);
    type.Field("ragdoll", &RunnerBehaviour::ragdoll);
    type.Field("movement", &RunnerBehaviour::movement);
    type.Field("emotions", &RunnerBehaviour::emotions);
    type.Field("rb", &RunnerBehaviour::rb);
    type.Field("rendererMesh", &RunnerBehaviour::rendererMesh);
    type.Field("skeleton", &RunnerBehaviour::skeleton);
    type.Field("heightFreeze", &RunnerBehaviour::heightFreeze);
    type.State("sent", &RunnerBehaviour::sent);
    type.State("dead", &RunnerBehaviour::dead);
    type.State("burning", &RunnerBehaviour::burning);
    type.State("crushing", &RunnerBehaviour::crushing);
    type.Method("Damage", &RunnerBehaviour::Damage);
    type.Method("Freeze", &RunnerBehaviour::Freeze);
    type.Method("UnFreeze", &RunnerBehaviour::UnFreeze);
    type.Method("Burn", &RunnerBehaviour::Burn);
    type.Method("Crush", &RunnerBehaviour::Crush);
    type.Method("EquipHat", &RunnerBehaviour::EquipHat);
    type.Method("Dance", &RunnerBehaviour::Dance);
    type.Method("Cheer", &RunnerBehaviour::Cheer);
    type.Method("ReadyToDance", &RunnerBehaviour::ReadyToDance);
    type.Method("ReadyToCheer", &RunnerBehaviour::ReadyToCheer);
}

void RunnerBehaviour::Damage() {
    // The flag is set before anything else happens, so a second limb hit, or a call that leads
    // back here from the steps below, returns at once and the pack is told only once.
    if (std::exchange(dead, true)) return;
    ragdoll->Activate();
    emotions->Show("death", DEATH_EMOTICON_SECONDS);
    // This must follow `Activate`, which would make the body non-kinematic again if it were among
    // those the ragdoll gathered.
    rb->SetIsKinematic(true);
    movement->Stop(false);
    Pack::instance->RemoveRunner(*this);
}

void RunnerBehaviour::Freeze() {
    anim->SetEnabled(false);
    movement->Freeze();
}

void RunnerBehaviour::UnFreeze() {
    anim->SetEnabled(true);
    movement->UnFreeze();
}

void RunnerBehaviour::Burn() {
    // The body parts are added in `Start`; before that the list is empty, and the runner gets the
    // burned material but no flames.
    const std::vector<Ref<RunnerBodyPart>> parts = GetComponentsInChildren<RunnerBodyPart>();
    // The upper bound is exclusive, hence the 1 added for 3 to 5 flames. A limb stays in the list
    // once drawn, so it can carry more than one.
    for (int flames = Random::Range(FEWEST_FLAMES, MOST_FLAMES + 1); flames > 0 && !parts.empty(); --flames) {
        Instantiate(Library::instance->flameParticle, DrawOne(parts)->GetTransform());
    }
    rendererMesh->SetSharedMaterial(Pack::instance->materialBurned);
    burning = true;
}

void RunnerBehaviour::Crush(bool vertical, bool horizantal, float scaleDiv) {
    Freeze();
    const Vector3 scale = GetTransform().LocalScale();
    // `vertical` wins if both are set, and with neither the runner is only frozen. A `scaleDiv` of
    // 4 takes a scale of 1 to a width of 0.25 and leaves the depth at 1, while 8 gives 0.125 and
    // 2. It works on the current scale, so repeated calls add up.
    if (vertical) {
        GetTransform().SetLocalScale({scale.x / scaleDiv, scale.y, scale.z * scaleDiv * 0.25f});
    } else if (horizantal) {
        GetTransform().SetLocalScale({scale.x, scale.y / scaleDiv, scale.z});
    }
    crushing = true;
}

void RunnerBehaviour::EquipHat(const Ref<SceneObject>& hat) {
    if (hat) Instantiate(hat, skeleton->head);
}

void RunnerBehaviour::Dance() {
    movement->Stop(false);
    ReadyToDance();
    // A runner that is still moving begins its dance when the stop event comes; one that already
    // stands begins here.
    if (!movement->IsMoving()) BeginDance();
}

void RunnerBehaviour::Cheer() {
    movement->Stop(false);
    ReadyToCheer();
    if (!movement->IsMoving()) BeginCheer();
}

void RunnerBehaviour::ReadyToDance() {
    movement->onMovementStoped.Add(this, &RunnerBehaviour::BeginDance);
}

void RunnerBehaviour::ReadyToCheer() {
    movement->onMovementStoped.Add(this, &RunnerBehaviour::BeginCheer);
}

void RunnerBehaviour::Start() {
    const int gait = Random::Range(0, int{GAIT_COUNT});
    // A draw of 0 leaves both flags false, which is the plain gait. The names must match the
    // animator's parameters letter for letter.
    anim->SetBool("Dumb", gait == DUMB);
    anim->SetBool("Carefull", gait == CAREFUL);
    // The ragdoll fills this list in its own `Awake`, so it is not to be relied on before `Start`.
    for (const Ref<Collider>& collider : ragdoll->colliders)
        collider->GetObject().AddComponent<RunnerBodyPart>().myRunner = this;
}

void RunnerBehaviour::Update() {
    // The head is measured because a dead runner's limbs fall on their own while its main body is
    // kinematic. For one already dead, `Damage` returns at once and the object is just hidden.
    if (skeleton->head->Position().y >= heightFreeze) return;
    Damage();  // A living one would be waited for at the segment's end for ever.
    GetObject().SetActive(false);
}

void RunnerBehaviour::BeginDance() {
    // The cast keeps the fraction, so the index is 0, 0.25, 0.5 or 0.75 and never 1.
    anim->SetFloat("DanceIndex", static_cast<float>(Random::Range(0, DANCE_COUNT)) / DANCE_COUNT);
    anim->SetBool("Dancing", true);
    anim->Play("Dance", DrawClipStart());
}

void RunnerBehaviour::BeginCheer() {
    anim->SetBool("Cheering", true);
    anim->Play("Cheering", DrawClipStart());
}

void RunnerBodyPart::Reflect(Type<RunnerBodyPart>& type) {
    type.Field("myRunner", &RunnerBodyPart::myRunner);
    type.Method("Damage", &RunnerBodyPart::Damage);
}

}  // namespace Tollan
