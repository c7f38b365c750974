#pragma once

#include "engine/physics/rigidbody.h"
#include "game/tollan.h"
#include "game/traps/trap.h"

namespace Tollan {

/// Lets loose bodies go with a push when fired, and has fresh ones for each play.
class ReleaseBodyTrap : public Trap {
public:
    static void Reflect(Type<ReleaseBodyTrap>& type);

    void Initialize() override;
    void Use() override;

    std::vector<Ref<Rigidbody>> bodys;
    Vector3 pushForce;  ///< An impulse.
    bool giveRotation = false;
    Vector3 rotationForce;  ///< Radians a second.

private:
    void Awake() override;

    void Reload();
    Ref<SceneObject> CopyInPlace(SceneObject& original, bool active) const;

    std::vector<Ref<SceneObject>> objects;  ///< Inactive copies of the bodies as they first stood.
};

}  // namespace Tollan
