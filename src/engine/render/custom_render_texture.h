#pragma once

#include "engine/render/graphics.h"

namespace Engine {

/// A render texture that knows what it holds when it is fresh.
class CustomRenderTexture : public RenderTexture {
public:
    using RenderTexture::RenderTexture;

    /// Paints over all that was drawn.
    void Initialize() { Graphics::Clear(*this, initializationColor); }

    Color initializationColor = Colors::CLEAR;
};

}  // namespace Engine
