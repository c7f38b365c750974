#pragma once

#include "engine/core/color.h"
#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Engine::Tweens {

// Each adds the way from the start colour to `to` on top of whatever else changes the colour meanwhile.
Tween BlendColor(const Ref<Graphic>& graphic, Color to, float seconds);
Tween BlendColor(const Ref<SpriteRenderer>& sprite, Color to, float seconds);

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float seconds);
Tween Fill(const Ref<Image>& image, float amount, float seconds);

}  // namespace Engine::Tweens
