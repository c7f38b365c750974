/*
 * Wraps the framebuffers that are drawn into and the textures that are sampled. Pixels are
 * premultiplied on upload and clear colours likewise, so what a target holds can be blended and
 * filtered without a further step. Much of this works on GL's current bindings: `Clear` and
 * `SetScissor` affect whichever framebuffer is bound, so `Bind` or `Begin` must come first. A
 * shadow map is filled between `Begin` and `End`, and can be sampled after that.
 */
#include "engine/render/gl/target.h"

namespace Engine::Gl {
namespace {

constexpr int SAMPLES = 4;

// Applies to the texture bound on the active unit, so the caller binds first.
void SetSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

std::vector<Color32> Premultiplied(std::span<const Color32> pixels) {
    std::vector<Color32> result(pixels.begin(), pixels.end());
    for (Color32& pixel : result) {
        // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. At alpha
        // 255 a channel stays as it is.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = (*channel * pixel.a + 127) / 255;
    }
    return result;
}

/// Origin and size in whole pixels, within what any device takes.
glm::ivec4 ToPixels(Rect area) {
    constexpr int LIMIT = 2 * Texture::MAX_SIZE;
    const auto round = [](Vector2 point) {
        return glm::clamp(Vector2Int(RoundToInt(point.x), RoundToInt(point.y)), -LIMIT, LIMIT);
    };
    // Rounding the corners, not the size, lets neighbours meet: spans 0 to 10.4 and 10.4 to 20
    // become 0 to 10 and 10 to 20. GL rejects negative sizes, so an inverted area becomes empty.
    return {round(area.Min()), glm::max(round(area.Max()) - round(area.Min()), 0)};
}

}  // namespace

Target::Target(Vector2Int size, const TextureName& texture) : size(size) {
    // Zero samples means plain storage, to match the texture. The call also leaves the framebuffer
    // bound, which the next line needs.
    AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, depthAndStencil, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Bind(Area());
    // Only depth and stencil are cleared, so the picture already in the texture survives.
    Clear(std::nullopt);
}

Target::Target(Vector2Int size) : size(size) {
    AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, depthAndStencil, SAMPLES);
    // Both attachments need the same sample count, or the framebuffer is incomplete.
    AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples.emplace(), SAMPLES);
}

void Target::Bind(Rect viewport) const {
    const glm::ivec4 pixels = ToPixels(viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(pixels[0], pixels[1], pixels[2], pixels[3]);
    SetScissor(viewport);
}

void Target::CopyTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // A blit obeys the scissor, which would cut the copy down to the last viewport. It stays off
    // until the next `Bind` or `SetScissor`.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::Read(std::span<Color32> pixels) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // `pixels` must have room for width times height. Rows come bottom first, with colours still
    // premultiplied.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

void Target::AttachBuffer(GLenum attachment, GLenum format, const RenderbufferName& buffer,
                          int sampleCount) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void SetScissor(Rect area) {
    const glm::ivec4 pixels = ToPixels(area);
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels[0], pixels[1], pixels[2], pixels[3]);
}

void Clear(std::optional<Color> color) {
    // glClear skips depth while depth writes are off, as an earlier draw may have left them.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void DeviceTexture::Bind(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, name);
    // `version` starts empty, so the first call always uploads. Later ones return here until the
    // version changes, and filter and wrap are applied only past this point.
    if (std::exchange(version, texture.Version()) == texture.Version()) return;

    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(texture.Pixels()).data());
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint filter = texture.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    SetSampling(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                texture.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Target& DeviceTexture::AsTarget(const Texture& texture) {
    // The texture needs its storage before a framebuffer can draw into it.
    Bind(texture);
    return target ? *target : target.emplace(texture.Size(), name);
}

ShadowMap::ShadowMap(int size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling then yields the result of a depth comparison, and linear filtering blends
    // neighbouring results into a softer edge. GLES 3 does not allow linear filtering of plain
    // depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    Clear(std::nullopt);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, so that a lit surface does not shadow itself.
    // `End` must switch this off, or later draws would be offset as well.
    glPolygonOffset(1.5f, 2.0f);
}

void ShadowMap::End() const {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE0 + TEXTURE_UNIT);
    glBindTexture(GL_TEXTURE_2D, depth);
    // `DeviceTexture::Bind` uses whichever unit is active, so the first one has to be active
    // again.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Engine::Gl
