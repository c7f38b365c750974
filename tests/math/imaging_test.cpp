/*
 * Checks the image measurements, the border search, the brush drawing and the texture scaling on
 * small pictures. Paint makes a texture from a function of the pixel position, and Sketch turns
 * the pixels that meet a condition into text, so an expected picture can be read in the test. Row
 * 0 is the bottom row of a texture but the last one in a sketch.
 */
#include "engine/core/random.h"
#include "math/imaging/imaging_tools.h"
#include "math/imaging/texture_scale.h"
#include "support/engine_test.h"

namespace Orvane::Programming::Imaging {
namespace {

using namespace ImagingTools;
using ImagingTest = EngineTest;

Texture Paint(int width, int height, FunctionRef<Color(int, int)> colorAt) {
    Texture texture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) texture.SetPixel(x, y, colorAt(x, y));
    }
    return texture;
}

/// One character a pixel, the top row first.
std::string Sketch(int width, int height, FunctionRef<bool(int, int)> isMarked) {
    std::string sketch;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) sketch += isMarked(x, y) ? '#' : '.';
        if (y > 0) sketch += ' ';
    }
    return sketch;
}

TEST_F(ImagingTest, MeasuresIntensityAndGradients) {
    const Texture ramp = Paint(4, 3, [](int x, int y) { return Color{0.2f * x, 0.4f * y, 0.0f}; });
    // The region starts at (2, 1), so its cell (1, 0) is pixel (3, 1), with red 0.6 and green 0.4.
    EXPECT_NEAR(ComputeIntensityFromTexture(ramp, {2, 1, 2, 1})(1, 0), 0.299f * 0.6f + 0.587f * 0.4f, 1e-5f);
    // Two columns from 3 would reach column 4 of a texture that is only four wide.
    EXPECT_ANY_THROW(ComputeIntensityFromTexture(ramp, {3, 0, 2, 1}));
    std::vector<float> flat;
    ComputeChannelIntensityFromTexture(ramp, Channel::G, flat);
    EXPECT_FLOAT_EQ(flat.at(4), 0.4f);

    Vector2 slope;
    ComputeSobelDerivativeAtPixel(ComputeIntensityFromTexture(ramp), 1, 1, slope.x, slope.y);
    // The first output holds the change from row to row, the second that from column to column.
    // The Sobel weights add up to 4 on each side and the sides are two pixels apart, so a steady
    // slope comes out 8 times as large.
    EXPECT_THAT(slope, IsNear(Vector2(8 * 0.587f * 0.4f, 8 * 0.299f * 0.2f), 1e-4f));
    EXPECT_FLOAT_EQ(ComputeTextureGradient(ramp)(1, 1), glm::length(slope));
    EXPECT_NEAR(ComputeTextureChannelGradient(ramp, Channel::R)(2, 1), 1.6f, 1e-5f);
    // Pixels on the rim lack neighbors and get 0.
    EXPECT_EQ(ComputeTextureGradient(ramp)(3, 1), 0);
}

TEST_F(ImagingTest, FindsTheBordersOfTheOpaqueArea) {
    const Texture sprite = Paint(7, 4, [](int x, int) {
        // Columns 0 to 3 are opaque, 4 and 5 half transparent, and 6 is empty.
        return Color{1, 1, 1, x < 4 ? 1 : x < 6 ? 0.5f : 0};
    });
    const Mask mask = GetTextureBordersAsMask(sprite);
    // Half transparent does not count as opaque. The mask marks both sides of the change, columns
    // 3 and 4, and the rim of the opaque area where it meets the texture's edge.
    EXPECT_EQ(Sketch(7, 4, [&](int x, int y) { return mask[x][y]; }), "#####.. #..##.. #..##.. #####..");
    const std::vector<Vector2Int> border = GetBorderPixels(sprite);
    // The list also takes in columns 5 and 6, unlike the mask. The count is used as a yes or no,
    // so a pixel listed twice would still draw one mark.
    EXPECT_EQ(Sketch(7, 4, [&](int x, int y) { return std::ranges::count(border, Vector2Int(x, y)); }),
              "####### #..#### #..#### #######");
}

TEST_F(ImagingTest, StampsABrushAboutItsOwnMiddleAndClears) {
    auto brush = std::make_shared<Texture>(2, 2);
    // Point filtering keeps the enlarged brush free of blended colors, which the exact comparison
    // in `where` would miss.
    brush->filter = FilterMode::Point;
    FillTextureWithColor(*brush, ColorWhiteAlpha0, false);
    brush->SetPixel(0, 1, Colors::WHITE);
    brush->Apply();
    CustomRenderTexture target(8, 4);
    const auto where = [&](Color color) {
        // Drawing changes the render target, so its pixels are read back before each comparison.
        Graphics::ReadBack(target);
        return Sketch(8, 4, [&](int x, int y) { return target.GetPixel(x, y) == color; });
    };

    // The size is in pixels and v counts from the top. The 2 by 2 stamp is centered two columns in
    // and one row down, so its marked top left pixel lands in column 1 of the top row.
    DrawBrushAtUV(target, brush, {0.25f, 0.25f}, 2, Colors::RED);
    // This stamp covers columns 4 to 7. Its marked quarter is 2 by 2 pixels, and the turn by 90
    // degrees takes it from the top left to the top right.
    DrawBrushAtUV(target, brush, {0.75f, 0.5f}, 4, Colors::GREEN, 90);
    EXPECT_EQ(where(Colors::RED), ".#...... ........ ........ ........");
    EXPECT_EQ(where(Colors::GREEN), "......## ......## ........ ........");

    // The cast picks the overload for plain render textures, which clears to transparent black.
    // The one for CustomRenderTexture uses the initialization color instead.
    ClearRT(static_cast<RenderTexture&>(target));
    EXPECT_EQ(where(ColorBlackAlpha0), "######## ######## ######## ########");
    target.initializationColor = Colors::BLUE;
    ClearRT(target);
    EXPECT_EQ(where(Colors::BLUE), "######## ######## ######## ########");
}

TEST_F(ImagingTest, ScalesIntoAnOpaqueTexture) {
    const Texture corners = Paint(2, 2, [](int x, int y) { return Color{1.0f * x, 1.0f * y, 0, 0}; });
    const auto blended = TextureScale::Bilinear(corners, 4, 4);
    const auto nearest = TextureScale::Point(corners, 4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Bilinear scaling steps by (2 - 1) / 4 of a source pixel, so x = 3 reads 0.75 and the
            // last source column is approached but not reached. Alpha is 1 although the source has
            // 0.
            EXPECT_EQ(blended->Pixels()[x + 4 * y], Color32::From({x / 4.0f, y / 4.0f, 0, 1}));
            EXPECT_EQ(nearest->GetPixel(x, y), (Color{1.0f * (x / 2), 1.0f * (y / 2), 0, 1}));
        }
    }

    const Texture dot = Paint(1, 1, [](int, int) { return Colors::RED; });
    EXPECT_THAT(TextureScale::Bilinear(dot, 3, 2)->GetPixels(), testing::Each(Colors::RED));
    EXPECT_THROW(TextureScale::Point(dot, 0, 2), std::invalid_argument);
    EXPECT_THROW(TextureScale::Bilinear(dot, 2, -1), std::invalid_argument);
}

TEST_F(ImagingTest, NearestSamplingIsExactBeyondAFloatsWholeNumbers) {
    Texture large(Texture::MAX_SIZE, 2100);
    // The position of this pixel in the list is 1 + 2099 * width. Above 16,777,216 a float holds
    // only even whole numbers, so with a width of 8192, for example, 17,195,009 would round to its
    // neighbor and the red pixel would be missed.
    large.SetPixel(1, 2099, Colors::RED);
    const auto scaled = TextureScale::Point(large, large.Width(), large.Height());
    EXPECT_EQ(scaled->GetPixel(1, 2099), Colors::RED);
}

TEST_F(ImagingTest, ScalingGivesTheSamePixelsOnAnyNumberOfThreads) {
    const Texture noise = Paint(37, 23, [](int, int) {
        return Color{Random::Fraction(), Random::Fraction()};
    });
    for (const auto scale : {TextureScale::Point, TextureScale::Bilinear}) {
        // The mode is a static shared by all calls, so it is set before each run. The result in
        // this mode is the reference for the other one.
        TextureScale::s_ScalingMode = TextureScale::ScalingMode::Memory;
        const std::vector<Color> alone = scale(noise, 90, 10, 8)->GetPixels();
        TextureScale::s_ScalingMode = TextureScale::ScalingMode::Performances;
        // The counts include 0 and 64, which is more than the ten rows of the result.
        for (const int processors : {0, 3, 8, 64}) {
            EXPECT_TRUE(scale(noise, 90, 10, processors)->GetPixels() == alone) << processors;
        }
    }
}

}  // namespace
}  // namespace Orvane::Programming::Imaging
