/*
 * Looks up an object's colour source once, at construction, and sends reads, writes and tweens
 * through the same order of preference, so that all three act on the same component. The
 * constructor throws unless it finds one, which is why the last branch of each method uses the
 * canvas group without a check.
 */
#include "ui/tween/color_holder.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Orvane::Animation::Tweening {

ColorHolder::ColorHolder(const SceneObject& object, std::string_view tag)
    : graphic(object.GetComponent<Graphic>()),
      sprite(object.GetComponent<SpriteRenderer>()),
      group(object.GetComponent<CanvasGroup>()) {
    if (!graphic && !sprite && !group) {
        throw std::runtime_error(
            fmt::format("[{}] Could not find a color property on object {}", tag, object.name));
    }
}

Color ColorHolder::Get() const {
    if (graphic) return graphic->color;
    if (sprite) return sprite->color;
    // Only the alpha is stored here: after setting {1, 0, 0, 0.5}, this returns {1, 1, 1, 0.5}.
    return {1.0f, 1.0f, 1.0f, group->alpha};
}

void ColorHolder::Set(Color color) const {
    if (graphic) {
        graphic->color = color;
    } else if (sprite) {
        sprite->color = color;
    } else {
        group->alpha = color.a;
    }
}

Tween ColorHolder::TweenTo(Color color, float duration) const {
    if (graphic) return Tweens::BlendColor(graphic, color, duration);
    if (sprite) return Tweens::BlendColor(sprite, color, duration);
    return Tweens::Fade(group, color.a, duration);
}

Ref<Image> RequireImage(const SceneObject& object, std::string_view tag) {
    if (Ref<Image> image = object.GetComponent<Image>()) return image;
    throw std::runtime_error(
        fmt::format("[{}] Could not find an image component on object {}", tag, object.name));
}

}  // namespace Orvane::Animation::Tweening
