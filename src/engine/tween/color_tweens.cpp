/*
 * Builds the tweens that change colour, alpha and fill amount, as thin layers over the general
 * makers `Drive`, `To` and `Property`.
 */
#include "engine/tween/color_tweens.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Engine::Tweens {
namespace {

template <class Tinted>
Tween BlendTint(const Ref<Tinted>& tinted, Color to, float seconds) {
    return Drive(*tinted, seconds, [=] {
        // `change` is fixed when the delay ends. Each step adds only the share not yet added:
        // progress 0.25 and then 0.75 adds 0.25 and then 0.5 of it. Falling progress takes colour
        // off again.
        return [=, change = to - tinted->color, added = 0.0f](float progress) mutable {
            tinted->color = tinted->color + change * (progress - added);
            added = progress;
        };
    });
}

}  // namespace

Tween BlendColor(const Ref<Graphic>& graphic, Color to, float seconds) {
    return BlendTint(graphic, to, seconds);
}

Tween BlendColor(const Ref<SpriteRenderer>& sprite, Color to, float seconds) {
    return BlendTint(sprite, to, seconds);
}

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds) {
    return To(
        *group, [=] { return group->alpha; }, [=](float value) { group->alpha = value; }, alpha, seconds);
}

Tween Fill(const Ref<Image>& image, float amount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

}  // namespace Engine::Tweens
