#pragma once

#include <vector>

#include "engine/render/custom_render_texture.h"
#include "foundation/collections/grid.h"
#include "math/algebra/int_rect.h"

/// Maps of a texture are indexed x first, from its bottom left.
namespace Orvane::Programming::Imaging::ImagingTools {

enum class Channel { R, G, B, A };
using Mask = std::vector<std::vector<bool>>;

inline constexpr Color ColorBlackAlpha0{0, 0, 0, 0};
inline constexpr Color ColorWhiteAlpha0{1, 1, 1, 0};

/// The brightness of each pixel.
Grid ComputeIntensityFromTexture(const Texture& texture);
/// Throws for a block that leaves the texture.
Grid ComputeIntensityFromTexture(const Texture& texture, const Math::IntRect& lookupRect);
void ComputeChannelIntensityFromTexture(const Texture& texture, Channel channel, Grid& textureIntensity);
/// In the order of the texture's pixels.
void ComputeChannelIntensityFromTexture(const Texture& texture, Channel channel,
                                        std::vector<float>& textureIntensity);

/// `gx` is the change going up and `gy` the change going right. Both are 0 on the map's border.
void ComputeSobelDerivativeAtPixel(const Grid& intensity, int x, int y, float& gx, float& gy);
/// The magnitude of the two.
float ComputeSobelDerivativeAtPixel(const Grid& intensity, int x, int y);
Grid ComputeTextureGradient(const Texture& texture);
Grid ComputeTextureChannelGradient(const Texture& texture, Channel channel);

// In both searches, only an alpha of exactly 1 counts as opaque.

/// The visible pixels that have both opaque and other diagonal neighbours, or only opaque ones but lie on the
/// texture's edge.
Mask GetTextureBordersAsMask(const Texture& texture);
/// The pixels on the texture's edge, and those that are not opaque or touch one that is not, row by row.
std::vector<Vector2Int> GetBorderPixels(const Texture& texture);

void FillTextureWithColor(Texture& texture, Color color, bool apply = true);
/// Stamps a tinted square of `brushSize` pixels, turned clockwise by `angle` degrees about its middle.
/// `uv` runs from the target's top left.
void DrawBrushAtUV(RenderTexture& rt, const std::shared_ptr<Texture>& brush, Vector2 uv, float brushSize,
                   Color color, float angle = 0.0f);
void ClearRT(RenderTexture& rt);
inline void ClearRT(CustomRenderTexture& rt) {
    rt.Initialize();
}

}  // namespace Orvane::Programming::Imaging::ImagingTools
