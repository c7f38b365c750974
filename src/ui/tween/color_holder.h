#pragma once

#include "engine/tween/color_tweens.h"
#include "foundation/orvane.h"

namespace Orvane::Animation::Tweening {

/// Whatever gives an object its colour: its graphic, else its sprite renderer, else its canvas group, which
/// reads as white and takes only the alpha.
struct ColorHolder {
    /// Throws, with `tag` in brackets before the message, when the object has none of the three.
    ColorHolder(const SceneObject& object, std::string_view tag);

    Color Get() const;
    void Set(Color color) const;
    Tween TweenTo(Color color, float duration) const;

    Ref<Graphic> graphic;
    Ref<SpriteRenderer> sprite;
    Ref<CanvasGroup> group;
};

/// The object's image. Throws, with `tag` in brackets before the message, when it has none.
Ref<Image> RequireImage(const SceneObject& object, std::string_view tag);

}  // namespace Orvane::Animation::Tweening
