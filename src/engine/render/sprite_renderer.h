#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Shows a sprite in its object's xy plane.
class SpriteRenderer : public Renderer {
public:
    static void Reflect(Type<SpriteRenderer>& type);

    void Submit(DrawQueue& queue) const override;

    std::shared_ptr<Sprite> sprite;
};

}  // namespace Engine
