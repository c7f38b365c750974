/*
 * Derives maps and masks from a texture's pixels, and paints textures and render targets.
 * MapPixels measures a block of pixels into a grid, by brightness or by one channel, and
 * GradientOf runs the two Sobel masks over such a grid. The border searches look at alpha instead,
 * through the neighbours that Surroundings sums up.
 */
#include "math/imaging/imaging_tools.h"

#include "engine/render/graphics.h"
#include "foundation/collections/array_extensions.h"
#include "foundation/extensions/vector_extensions.h"

namespace Orvane::Programming::Imaging::ImagingTools {
namespace {

using Math::IntRect;

// The weights of each mask add up to 0, so an even area has no slope.
const Grid c_HorizontalSobelMask{{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
const Grid c_VerticalSobelMask{{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}};

const Vector2Int DIAGONALS[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// Unlike DIAGONALS this includes the pixel itself, so its own alpha counts in the search too.
const Vector2Int BLOCK[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

IntRect AreaOf(const Texture& texture) {
    return {0, 0, texture.Width(), texture.Height()};
}

template <class Visitor>
void ForEachCell(int width, int height, const Visitor& visit) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) visit(x, y);
    }
}

Grid MapPixels(const Texture& texture, const IntRect& block, FunctionRef<float(Color)> measure) {
    // The pixels come row by row for the block alone, so the index uses the block's width: in a
    // block 4 wide, cell (1, 2) is pixel 1 + 2 * 4 = 9.
    const std::vector<Color> pixels = texture.GetPixels(block.x, block.y, block.width, block.height);
    Grid map(block.width, block.height);
    ForEachCell(block.width, block.height,
                [&](int x, int y) { map(x, y) = measure(pixels[x + y * block.width]); });
    return map;
}

float ChannelOf(Color color, Channel channel) {
    // A value outside the four channels makes at() throw.
    return std::array{color.r, color.g, color.b, color.a}.at(static_cast<std::size_t>(channel));
}

Grid GradientOf(const Grid& intensity) {
    // The result needs a grid of its own, because each cell is computed from neighbours that must
    // still hold intensities.
    Grid gradient(intensity.Width(), intensity.Height());
    ForEachCell(intensity.Width(), intensity.Height(),
                [&](int x, int y) { gradient(x, y) = ComputeSobelDerivativeAtPixel(intensity, x, y); });
    return gradient;
}

/// What lies around a pixel, as far as the texture goes.
struct Surroundings {
    Surroundings(const Texture& texture, Vector2Int pixel, std::span<const Vector2Int> offsets) {
        for (const Vector2Int& offset : offsets) {
            const Vector2Int neighbour = pixel + offset;
            // The check comes before the pixel is read. A neighbour outside leaves allOpaque
            // alone, so a corner pixel whose inner neighbours are all opaque still counts as
            // surrounded by opaque ones.
            if (!AreaOf(texture).Contains(neighbour)) {
                reachesOutside = true;
            } else if (texture.GetPixel(neighbour.x, neighbour.y).a == 1.0f) {
                anyOpaque = true;
            } else {
                allOpaque = false;
            }
        }
    }

    bool reachesOutside = false;
    bool anyOpaque = false;
    bool allOpaque = true;
};

}  // namespace

Grid ComputeIntensityFromTexture(const Texture& texture) {
    return ComputeIntensityFromTexture(texture, AreaOf(texture));
}

// The three weights add up to 1, so white measures 1 and black 0.
Grid ComputeIntensityFromTexture(const Texture& texture, const IntRect& lookupRect) {
    return MapPixels(texture, lookupRect,
                     [](Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; });
}

void ComputeChannelIntensityFromTexture(const Texture& texture, Channel channel, Grid& textureIntensity) {
    textureIntensity =
        MapPixels(texture, AreaOf(texture), [&](Color color) { return ChannelOf(color, channel); });
}

void ComputeChannelIntensityFromTexture(const Texture& texture, Channel channel,
                                        std::vector<float>& textureIntensity) {
    // Whatever the caller's vector held is replaced.
    textureIntensity.clear();
    for (const Color32 pixel : texture.Pixels())
        textureIntensity.push_back(ChannelOf(pixel.ToColor(), channel));
}

void ComputeSobelDerivativeAtPixel(const Grid& intensity, int x, int y, float& gx, float& gy) {
    using namespace ArrayExtensions;
    gx = Convolute(intensity, c_HorizontalSobelMask, ConvolutionMethod::ZeroOutOfBounds, x, y);
    gy = Convolute(intensity, c_VerticalSobelMask, ConvolutionMethod::ZeroOutOfBounds, x, y);
}

float ComputeSobelDerivativeAtPixel(const Grid& intensity, int x, int y) {
    Vector2 slope;
    ComputeSobelDerivativeAtPixel(intensity, x, y, slope.x, slope.y);
    // Slopes of 3 and 4 give a magnitude of 5.
    return glm::length(slope);
}

Grid ComputeTextureGradient(const Texture& texture) {
    return GradientOf(ComputeIntensityFromTexture(texture));
}

Grid ComputeTextureChannelGradient(const Texture& texture, Channel channel) {
    Grid intensity;
    ComputeChannelIntensityFromTexture(texture, channel, intensity);
    return GradientOf(intensity);
}

Mask GetTextureBordersAsMask(const Texture& texture) {
    // One inner vector per column, all false, so the pixels skipped below stay out of the mask.
    Mask mask(texture.Width(), std::vector<bool>(texture.Height()));
    ForEachCell(texture.Width(), texture.Height(), [&](int x, int y) {
        if (texture.GetPixel(x, y).a == 0.0f) return;
        const Surroundings around(texture, {x, y}, DIAGONALS);
        // With a mix of neighbours, one opaque diagonal is enough; with none opaque the pixel is
        // left out. If all those inside are opaque, only a pixel on the texture's edge is marked.
        mask[x][y] = around.allOpaque ? around.reachesOutside : around.anyOpaque;
    });
    return mask;
}

std::vector<Vector2Int> GetBorderPixels(const Texture& texture) {
    std::vector<Vector2Int> border;
    ForEachCell(texture.Width(), texture.Height(), [&](int x, int y) {
        const Surroundings around(texture, {x, y}, BLOCK);
        if (!around.allOpaque || around.reachesOutside) border.emplace_back(x, y);
    });
    return border;
}

void FillTextureWithColor(Texture& texture, Color color, bool apply) {
    texture.SetPixels(std::vector(texture.Pixels().size(), color));
    // Passing false lets a caller make further changes before a single Apply.
    if (apply) texture.Apply();
}

void DrawBrushAtUV(RenderTexture& rt, const std::shared_ptr<Texture>& brush, Vector2 uv, float brushSize,
                   Color color, float angle) {
    // Flips v, which runs down from the top, into a height from the bottom: 0.25 on a target 100
    // high becomes 75.
    const Vector2 middle = Vector2(uv.x, 1.0f - uv.y) * Vector2(rt.Size());
    const auto corner = [&](float u, float v) {
        // The corner is turned while it is still relative to the middle and moved into place
        // afterwards; the other way round, the stamp would swing about the target's origin. For a
        // size of 10, corner (0, 0) starts at (-5, -5).
        const Vector2 offset = VectorExtensions::Rotate((Vector2(u, v) - 0.5f) * brushSize, -angle);
        return FlatVertex{{middle + offset, 0.0f}, {u, v}, color};
    };
    FlatTriangles stamp;
    // The corners go round the square in order, and their texture coordinates are not turned, so
    // the brush image turns with it.
    stamp.AddQuads({.texture = brush}, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    Graphics::Draw(rt, stamp);
}

void ClearRT(RenderTexture& rt) {
    Graphics::Clear(rt, ColorBlackAlpha0);
}

}  // namespace Orvane::Programming::Imaging::ImagingTools
