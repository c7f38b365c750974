#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "foundation/orvane.h"

namespace Orvane::Rendering::Metaballs {

/// Blurs its camera's frames at a quarter of their size, so that nearby shapes melt together.
class MetaballBlur : public Component, public IImageEffect {
public:
    static void Reflect(Type<MetaballBlur>& type);

    /// One blur pass; its taps spread with `iteration`.
    void FourTapCone(const std::shared_ptr<RenderTexture>& source, RenderTexture& dest, int iteration);
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override;

    int iterations = 3;
    float blurSpread = 0.6f;             ///< Pixels that the taps move outwards with each pass.
    std::shared_ptr<Shader> blurShader;  ///< Without one, the component disables itself.

protected:
    /// Shared by all instances, and made when missing.
    const std::shared_ptr<Material>& material();

private:
    void Start() override;
    void OnDisable() override { m_Material = nullptr; }

    void DownSample4x(const std::shared_ptr<RenderTexture>& source, RenderTexture& dest);
    void BlitDiagonalTaps(const std::shared_ptr<RenderTexture>& source, RenderTexture& dest, float offset);

    static inline ClassWide<std::shared_ptr<Material>> m_Material;
};

}  // namespace Orvane::Rendering::Metaballs
