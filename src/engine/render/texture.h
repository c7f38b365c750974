#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/reflect/type.h"

namespace Engine {

/// A colour as it is stored, a byte a channel.
struct Color32 {
    static Color32 From(Color color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// `RGB24` has no alpha: whatever is written, it reads 1.
enum class TextureFormat { RGBA32, RGB24 };
enum class WrapMode { Clamp, Repeat };
enum class FilterMode { Bilinear, Point };

/// A picture: data/pictures/NAME.png, or one made in code. Pixels run row by row from the bottom left.
class Texture : public Asset {
public:
    static constexpr int MAX_SIZE = 8192;

    static void Reflect(Type<Texture>& type);
    /// Reads PNG or JPEG. Throws for anything else.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    /// Starts white. Throws for a side outside 1..MAX_SIZE.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2Int Size() const { return {width, height}; }
    TextureFormat Format() const { return format; }

    /// A position outside the picture follows `wrap`.
    Color GetPixel(int x, int y) const;
    /// A position outside the picture changes nothing.
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    /// Throws for a block that leaves the picture.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    /// Throws unless there is one colour for each pixel.
    void SetPixels(std::span<const Color> colors);
    std::span<const Color32> Pixels() const { return pixels; }
    std::span<Color32> Pixels() { return pixels; }

    /// Makes the changes to pixels and settings show in what is drawn.
    void Apply() { ++version; }
    std::uint32_t Version() const { return version; }

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    WrapMode wrap = WrapMode::Clamp;
    FilterMode filter = FilterMode::Bilinear;
    bool mipmaps = false;  ///< On for a loaded picture.
    Vector4 border;        ///< The nine-slice margins of its sprite.

private:
    Color32 Stored(Color color) const;

    int width;
    int height;
    TextureFormat format;
    std::vector<Color32> pixels;
    std::uint32_t version = 0;
};

/// A texture that is drawn into; it starts clear. In data it is data/render_textures/NAME.json, with a
/// "size". What is drawn stays on the graphics device: its pixels are current only after
/// `Graphics::ReadBack`.
class RenderTexture : public Texture {
public:
    static void Reflect(Type<RenderTexture>& type);

    RenderTexture(int width, int height);
};

}  // namespace Engine
