/*
 * Makes a living runner that reaches the finish trigger dance and show an emotion, then reports it
 * to GameManager; once the level is lost, further contacts change nothing.
 */
#include "game/course/end.h"

#include "game/crowd/emotion_renderer.h"
#include "game/crowd/runner_behaviour.h"
#include "game/flow/game_manager.h"

namespace Tollan {

void End::OnTriggerEnter(Collider& other) {
    const Ref<RunnerBodyPart> part = other.GetComponent<RunnerBodyPart>();
    if (!part || part->myRunner->IsDead() || GameManager::instance->HasLost()) return;

    RunnerBehaviour& runner = *part->myRunner;
    runner.Dance();
    runner.emotions->Show("bicepts", 3.0f);
    GameManager::instance->RunnerPassed(runner);
}

}  // namespace Tollan
