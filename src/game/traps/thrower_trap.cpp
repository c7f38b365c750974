/*
 * Loads projectiles at selection and shoots them at firing. Each thrower keeps the one it holds in
 * `arrow` and all it has made since the last Clear in `projectiles`, so that Clear can also
 * destroy those already shot.
 */
#include "game/traps/thrower_trap.h"

#include <utility>

#include "engine/scene/instantiate.h"
#include "game/common/discard.h"
#include "game/traps/projectile.h"

namespace Tollan {

void ArrowThrowerBehaviour::Reflect(Type<ArrowThrowerBehaviour>& type) {
    type.Field("templateToThrow", &ArrowThrowerBehaviour::templateToThrow);
    type.Field("gunEnd", &ArrowThrowerBehaviour::gunEnd);
    type.Field("force", &ArrowThrowerBehaviour::force);
    type.State("arrow", &ArrowThrowerBehaviour::arrow);
    type.Method("Reload", &ArrowThrowerBehaviour::Reload);
    type.Method("Shoot", &ArrowThrowerBehaviour::Shoot);
}

void ArrowThrowerBehaviour::Reload() {
    // A second selection without a shot between keeps the loaded projectile.
    if (arrow) return;
    projectiles.push_back(Instantiate(templateToThrow, gunEnd->Position(), gunEnd->Rotation()));
    arrow = projectiles.back()->GetComponent<Projectile>();
    arrow->Stuck({});
}

void ArrowThrowerBehaviour::Shoot() {
    // The hold is emptied as the projectile is thrown, so another shot does nothing until Reload.
    if (arrow) std::exchange(arrow, {})->Throw(gunEnd->Forward(), force);
}

void ArrowThrowerBehaviour::Clear() {
    arrow = {};
    for (const Ref<SceneObject>& projectile : std::exchange(projectiles, {})) {
        if (projectile) Discard(*projectile);
    }
}

void ThrowerTrap::Reflect(Type<ThrowerTrap>& type) {
    type.Base<Trap>();
    type.Field("throwers", &ThrowerTrap::throwers);
}

void ThrowerTrap::Initialize() {
    // Clearing first means that listeners to onTrapInitialize find the throwers empty.
    for (const Ref<ArrowThrowerBehaviour>& thrower : throwers) thrower->Clear();
    Trap::Initialize();
}

void ThrowerTrap::Select() {
    Trap::Select();
    for (const Ref<ArrowThrowerBehaviour>& thrower : throwers) thrower->Reload();
}

void ThrowerTrap::Use() {
    Trap::Use();
    for (const Ref<ArrowThrowerBehaviour>& thrower : throwers) thrower->Shoot();
    Deselect();
}

}  // namespace Tollan
