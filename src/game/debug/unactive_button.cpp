/*
 * Sets the alpha of the button's parts to 0 or 1 each time it is enabled, so a change of the game
 * manager's flag shows at the next enabling.
 */
#include "game/debug/unactive_button.h"

#include "engine/ui/canvas_group.h"
#include "game/flow/game_manager.h"

namespace Tollan {

void UnactiveButton::Reflect(Type<UnactiveButton>& type) {
    type.Field("img", &UnactiveButton::img);
    type.Field("shadow", &UnactiveButton::shadow);
    type.Field("text", &UnactiveButton::text);
}

void UnactiveButton::OnEnable() {
    // Only this component goes; the button itself stays.
    if (!GameManager::instance->IsDebugMode()) return Destroy();
    const float alpha = GameManager::instance->unactiveUI ? 0.0f : 1.0f;
    img->color.a = alpha;
    if (shadow) shadow->effectColor.a = alpha;
    if (text) text->color.a = alpha;
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->alpha = alpha;
}

}  // namespace Tollan
