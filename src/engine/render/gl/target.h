#pragma once

#include <optional>

#include "engine/render/gl/name.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

/// Something to draw into, with depth and stencil. Its colours are premultiplied by their alpha.
class Target {
public:
    Target(Vector2Int size, const TextureName& texture);
    /// A multisampled one.
    explicit Target(Vector2Int size);

    Vector2Int Size() const { return size; }
    Rect Area() const { return Rect::FromCorners({}, size); }

    /// Drawing then fills `viewport` and touches nothing outside it.
    void Bind(Rect viewport) const;
    /// Copies the colours into a framebuffer of the same size, resolving their samples.
    void CopyTo(GLuint destination) const;
    void CopyTo(const Target& destination) const { CopyTo(destination.framebuffer); }
    void Read(std::span<Color32> pixels) const;

private:
    void AttachBuffer(GLenum attachment, GLenum format, const RenderbufferName& buffer,
                      int sampleCount) const;

    Vector2Int size;
    FramebufferName framebuffer;
    RenderbufferName depthAndStencil;
    std::optional<RenderbufferName> samples;
};

void SetScissor(Rect area);
/// Within the scissor: clears depth and stencil, and with a colour that too.
void Clear(std::optional<Color> color);

/// The device's copy of a texture, premultiplied so that filtering leaves no dark fringe round a shape.
class DeviceTexture {
public:
    /// Binds it to the first texture unit, uploading what has changed.
    void Bind(const Texture& texture);
    Target& AsTarget(const Texture& texture);

private:
    TextureName name;
    std::optional<std::uint32_t> version;
    std::optional<Target> target;
};

/// Depth as the sun sees it.
class ShadowMap {
public:
    static constexpr int TEXTURE_UNIT = 1;

    explicit ShadowMap(int size);

    /// Clears it and makes it the target.
    void Begin() const;
    /// Hands it to the shaders.
    void End() const;

private:
    int size;
    TextureName depth;
    FramebufferName framebuffer;
};

}  // namespace Engine::Gl
