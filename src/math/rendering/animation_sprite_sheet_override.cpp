/*
 * Replaces sprites by name in `LateUpdate`, so that the swap comes after the animation has set the
 * frame's sprite. `Start` only reports an empty dictionary; the component then keeps running and
 * finds nothing to swap.
 */
#include "math/rendering/animation_sprite_sheet_override.h"

#include "engine/render/sprite_renderer.h"
#include "foundation/debug.h"

namespace Orvane::Rendering {

void AnimationSpriteSheetOverride::Reflect(Type<AnimationSpriteSheetOverride>& type) {
    type.Field("m_SpriteOverrideDictionary", &AnimationSpriteSheetOverride::m_SpriteOverrideDictionary);
}

void AnimationSpriteSheetOverride::Start() {
    if (HasSpriteDictionary()) return;
    Debug::LogErrorCat("Object ", GetObject().name,
                       " has no sprite dictionary attached. Please build it in the editor");
}

void AnimationSpriteSheetOverride::LateUpdate() {
    for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>()) {
        // The key is checked first because `GetSprite` throws for an unknown name; such sprites
        // stay as they are.
        if (renderer->sprite && m_SpriteOverrideDictionary.ContainsKey(renderer->sprite->name)) {
            renderer->sprite = GetSprite(renderer->sprite->name);
        }
    }
}

}  // namespace Orvane::Rendering
