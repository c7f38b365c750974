#pragma once

#include "game/tollan.h"
#include "game/traps/trap.h"

namespace Tollan {

class Projectile;

/// Holds one projectile at a time and shoots it. What it has shot goes when it does.
class ArrowThrowerBehaviour : public Component {
public:
    static void Reflect(Type<ArrowThrowerBehaviour>& type);

    void Reload();
    void Shoot();
    /// Destroys its projectiles, held or shot.
    void Clear();

    Ref<SceneObject> templateToThrow;  ///< Carries a `Projectile`.
    Ref<Transform> gunEnd;             ///< It shoots along this z axis.
    float force = 0.0f;

private:
    void OnDestroy() override { Clear(); }

    Ref<Projectile> arrow;  ///< The one held.
    std::vector<Ref<SceneObject>> projectiles;
};

/// Loads its throwers when selected, and shoots them all when fired.
class ThrowerTrap : public Trap {
public:
    static void Reflect(Type<ThrowerTrap>& type);

    void Initialize() override;
    void Select() override;
    void Use() override;

    std::vector<Ref<ArrowThrowerBehaviour>> throwers;
};

}  // namespace Tollan
