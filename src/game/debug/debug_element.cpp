/*
 * Sets its object's active state once, from the game manager's debug mode.
 */
#include "game/debug/debug_element.h"

#include "game/flow/game_manager.h"

namespace Tollan {

void DebugElement::Start() {
    GetObject().SetActive(GameManager::instance->IsDebugMode());
}

}  // namespace Tollan
