#pragma once

#include "engine/render/texture.h"

namespace Engine {

/// A texture as a flat thing to show. Every picture of data/pictures also loads as a sprite.
class Sprite : public Asset {
public:
    static void Reflect(Type<Sprite>& type);

    /// Throws for a null texture.
    explicit Sprite(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    /// In pixels.
    Vector2 Size() const { return texture->Size(); }

    Vector4 border;  ///< Nine-slice margins in pixels: left, bottom, right, top.
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100.0f;

private:
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
