/*
 * Keeps inactive originals of its bodies and works with copies of them. Awake stores the originals
 * and Reload makes the first live set; firing sets that loose, and Initialize swaps it for a fresh
 * one.
 */
#include "game/traps/release_body_trap.h"

#include <utility>

#include "engine/scene/instantiate.h"
#include "game/common/discard.h"

namespace Tollan {
namespace {

constexpr float BODY_LIFETIME = 20.0f;

}  // namespace

void ReleaseBodyTrap::Reflect(Type<ReleaseBodyTrap>& type) {
    type.Base<Trap>();
    type.Field("bodys", &ReleaseBodyTrap::bodys);
    type.Field("pushForce", &ReleaseBodyTrap::pushForce);
    type.Field("giveRotation", &ReleaseBodyTrap::giveRotation);
    type.Field("rotationForce", &ReleaseBodyTrap::rotationForce);
}

void ReleaseBodyTrap::Initialize() {
    Trap::Initialize();
    Reload();
}

void ReleaseBodyTrap::Use() {
    Trap::Use();
    for (const Ref<Rigidbody>& body : bodys) {
        if (!body) continue;
        // The body must stop being kinematic first, since a kinematic one does not respond to an
        // impulse.
        body->SetIsKinematic(false);
        body->AddImpulse(pushForce);
        if (giveRotation) body->SetAngularVelocity(rotationForce);
        body->GetObject().Destroy(BODY_LIFETIME);
    }
    Deselect();
}

void ReleaseBodyTrap::Awake() {
    // The copies must be taken before Reload, which discards the bodies listed until now.
    for (const Ref<Rigidbody>& body : bodys) objects.push_back(CopyInPlace(body->GetObject(), false));
    Reload();
}

void ReleaseBodyTrap::Reload() {
    // The list is emptied before it is refilled. Entries may be null by now, as fired bodies are
    // destroyed after 20 seconds.
    for (const Ref<Rigidbody>& body : std::exchange(bodys, {})) {
        if (body) Discard(body->GetObject());
    }
    for (const Ref<SceneObject>& original : objects) {
        bodys.push_back(CopyInPlace(*original, true)->GetComponent<Rigidbody>());
        bodys.back()->SetIsKinematic(true);
    }
}

Ref<SceneObject> ReleaseBodyTrap::CopyInPlace(SceneObject& original, bool active) const {
    const Transform& pose = original.GetTransform();
    const Ref<SceneObject> copy =
        Instantiate<SceneObject>(original, pose.Position(), pose.Rotation(), GetTransform());
    copy->SetActive(active);
    return copy;
}

}  // namespace Tollan
