/*
 * Blurs an image by shrinking it to a quarter of its width and height, running `iterations` passes
 * over the small copy and stretching the result onto the destination. The shrinking and the passes
 * share one four-tap blit and differ only in the tap offset.
 */
#include "math/rendering/metaball_blur.h"

#include "engine/render/graphics.h"

namespace Orvane::Rendering::Metaballs {

void MetaballBlur::Reflect(Type<MetaballBlur>& type) {
    type.Field("iterations", &MetaballBlur::iterations);
    type.Field("blurSpread", &MetaballBlur::blurSpread);
    type.Field("blurShader", &MetaballBlur::blurShader);
}

void MetaballBlur::Start() {
    // The shader is tested first, so that `material()` is not asked to build a material from a
    // null one.
    if (!blurShader || !Graphics::IsSupported(*material()->GetShader())) SetEnabled(false);
}

const std::shared_ptr<Material>& MetaballBlur::material() {
    // The first instance to get here decides the shader for all. `OnDisable` of any instance drops
    // the material, and the next use makes it again.
    if (!m_Material) m_Material = std::make_shared<Material>(blurShader);
    return m_Material.Get();
}

void MetaballBlur::OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                                 const std::shared_ptr<RenderTexture>& destination) {
    // A side under 4 pixels would shrink to 0, so it is held at 1.
    const Vector2Int size = glm::max(source->Size() / 4, 1);
    std::shared_ptr<RenderTexture> blurred = Graphics::TemporaryTarget(size.x, size.y);
    DownSample4x(source, *blurred);
    for (int i = 0; i < iterations; ++i) {
        std::shared_ptr<RenderTexture> next = Graphics::TemporaryTarget(size.x, size.y);
        FourTapCone(blurred, *next, i);
        blurred = std::move(next);
    }
    Graphics::Blit(blurred, *destination);
}

void MetaballBlur::FourTapCone(const std::shared_ptr<RenderTexture>& source, RenderTexture& dest,
                               int iteration) {
    // With the default spread of 0.6, the passes use offsets of 0.5, 1.1 and 1.7.
    BlitDiagonalTaps(source, dest, static_cast<float>(iteration) * blurSpread + 0.5f);
}

void MetaballBlur::DownSample4x(const std::shared_ptr<RenderTexture>& source, RenderTexture& dest) {
    BlitDiagonalTaps(source, dest, 1.0f);
}

void MetaballBlur::BlitDiagonalTaps(const std::shared_ptr<RenderTexture>& source, RenderTexture& dest,
                                    float offset) {
    const Vector2 taps[] = {{-offset, -offset}, {-offset, offset}, {offset, offset}, {offset, -offset}};
    Graphics::Blit(source, dest, material(), taps);
}

}  // namespace Orvane::Rendering::Metaballs
