#pragma once

#include "game/tollan.h"

namespace Tollan {

/// What a trap can kill.
class IDamageable {
public:
    /// Damages the one on this component's object, if there is one.
    static void DamageObjectOf(const Component& touched) {
        if (const Ref<IDamageable> victim = touched.GetComponent<IDamageable>()) victim->Damage();
    }

    virtual void Damage() = 0;

protected:
    ~IDamageable() = default;
};

}  // namespace Tollan
