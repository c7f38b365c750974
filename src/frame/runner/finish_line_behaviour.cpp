/*
 * Starts the confetti and hands the win to the runner that crosses the trigger, leaving the runner
 * to ignore repeats.
 */
#include "frame/runner/finish_line_behaviour.h"

#include "engine/physics/collider.h"
#include "frame/runner/runner_behaviour.h"

namespace Orvane::RunnerTemplate {

void FinishLineBehaviour::Reflect(Type<FinishLineBehaviour>& type) {
    type.Field("FX_Confettis", &FinishLineBehaviour::FX_Confettis);
}

void FinishLineBehaviour::OnTriggerEnter(Collider& other) {
    // The search goes up through the parents, so the collider may sit below the runner's own
    // object.
    const Ref<RunnerBehaviour> runner = other.GetComponentInParent<RunnerBehaviour>();
    if (!runner) return;
    FX_Confettis->SetActive(true);
    runner->FinishLineReached();
}

}  // namespace Orvane::RunnerTemplate
