#pragma once

#include "engine/physics/contact_listener.h"
#include "foundation/orvane.h"

namespace Orvane::RunnerTemplate {

/// Wins the level for the runner that touches its trigger.
class FinishLineBehaviour : public Component, public ContactListener {
public:
    static void Reflect(Type<FinishLineBehaviour>& type);

    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> FX_Confettis;  ///< Inactive until then.
};

}  // namespace Orvane::RunnerTemplate
