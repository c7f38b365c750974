/*
 * Holds pictures as rows of four-byte pixels, bottom row first, and moves them to and from image
 * files, which start at the top. Loading decodes the file, then lays the settings of an optional
 * JSON file beside it over the result. Colours written through the setters go through `Stored`,
 * which applies the format and rounds to bytes; the getters turn bytes back into floats.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/reflect/json.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

constexpr int CHANNELS = 4;
constexpr const char* TARGET_FOLDER = "render_textures";

std::uint8_t ToByte(float channel) {
    // Adding a half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. Clamping first
    // keeps the cast in range.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

/// Image files store their top row first.
void CopyFlipped(const void* from, std::span<Color32> to, std::size_t width) {
    const auto* row = static_cast<const Color32*>(from);
    // The source runs forward while the target runs backward: for 2 x 3 pixels the rows land at
    // offsets 4, 2 and 0. `width` must be above zero and divide the size of `to`.
    for (std::size_t end = to.size(); end > 0; end -= width, row += width) {
        std::memcpy(&to[end - width], row, width * sizeof(Color32));
    }
}

// Flipping twice restores the order, so the copy that serves decoding serves encoding too.
std::vector<Color32> TopRowFirst(const Texture& texture) {
    std::vector<Color32> rows(texture.Pixels().size());
    CopyFlipped(texture.Pixels().data(), rows, texture.Width());
    return rows;
}

// The writer may deliver a picture in several pieces, so each is appended to the string passed as
// its context.
void AppendBytes(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

int Wrapped(int index, int size, WrapMode wrap) {
    // In C++ the remainder keeps the sign of the index, hence the second step: for size 4, index
    // -1 gives -1, then 3.
    return wrap == WrapMode::Repeat ? (index % size + size) % size : Clamp(index, 0, size - 1);
}

std::shared_ptr<Asset> ReadPicture(const std::string& name, const Path& file) {
    const std::shared_ptr<Texture> texture = Texture::Decode(ReadFile(file));
    texture->mipmaps = true;
    const std::string sideName = "pictures/" + name + ".json";
    // Without this file the defaults stand. An error in it gets its name in front, since the file
    // being loaded is the picture.
    if (const std::optional<Path> side = DataFolder::Find(sideName)) {
        try {
            ReadValue(*texture, Json::Parse(ReadFile(*side)));
        } catch (const ValueError& error) {
            throw ValueError(sideName + ": " + error.what());
        }
    }
    return texture;
}

std::shared_ptr<Asset> ReadTarget(const std::string&, const Path& file) {
    const auto size = FromValue<Vector2Int>(Json::Parse(ReadFile(file)).At("size"));
    return std::make_shared<RenderTexture>(size.x, size.y);
}

}  // namespace

Color32 Color32::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Texture::Reflect(Type<Texture>& type) {
    type.Mark(AssetFiles("pictures", ".png", ReadPicture));
    type.Field("wrap", &Texture::wrap);
    type.Field("filter", &Texture::filter);
    type.Field("border", &Texture::border);
    type.State("width", &Texture::Width);
    type.State("height", &Texture::Height);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = TruncateToInt(static_cast<double>(bytes.size()));
    const auto fail = [] { return ValueError("not a whole PNG or JPEG picture"); };

    // The size is checked before anything is decoded.
    Vector2Int size;
    if (!stbi_info_from_memory(data, length, &size.x, &size.y, nullptr)) throw fail();
    // The constructor makes that check, so a header that claims 10000 x 10 ends here with
    // `std::invalid_argument`.
    auto texture = std::make_shared<Texture>(size.x, size.y);

    // Asking for four channels makes the result match `Color32` whatever the file holds. The
    // pointer frees it on the throwing path as well.
    const std::unique_ptr<void, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, CHANNELS), stbi_image_free);
    // The second call has written `size` anew. The copy below relies on it matching the pixels
    // already allocated.
    if (!decoded || size != texture->Size()) throw fail();
    CopyFlipped(decoded.get(), texture->pixels, size.x);
    return texture;
}

Texture::Texture(int width, int height, TextureFormat format) : width(width), height(height), format(format) {
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIZE) {
        throw std::invalid_argument(fmt::format("a texture cannot be {} x {} pixels", width, height));
    }
    // New pixels take the defaults of `Color32`, which are opaque white.
    pixels.resize(static_cast<std::size_t>(width) * height);
}

Color Texture::GetPixel(int x, int y) const {
    return pixels[Wrapped(x, width, wrap) + Wrapped(y, height, wrap) * width].ToColor();
}

// Leaves the version alone, as `SetPixels` does, so one `Apply` can follow a whole batch of
// changes.
void Texture::SetPixel(int x, int y, Color color) {
    if (x >= 0 && x < width && y >= 0 && y < height) pixels[x + y * width] = Stored(color);
}

std::vector<Color> Texture::GetPixels() const {
    return GetPixels(0, 0, width, height);
}

std::vector<Color> Texture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    // Subtracting on the right avoids the overflow that `x + blockWidth` could have. In a texture
    // 4 wide, x = 3 with a block of 2 throws, as 2 > 1. An empty block at the edge passes.
    if (std::min({x, y, blockWidth, blockHeight}) < 0 || blockWidth > width - x || blockHeight > height - y) {
        throw std::out_of_range("the block of pixels leaves the texture");
    }
    std::vector<Color> block;
    block.reserve(static_cast<std::size_t>(blockWidth) * blockHeight);
    for (int row = y; row < y + blockHeight; ++row) {
        for (const Color32 pixel : Pixels().subspan(x + row * width, blockWidth))
            block.push_back(pixel.ToColor());
    }
    return block;
}

void Texture::SetPixels(std::span<const Color> colors) {
    if (colors.size() != pixels.size()) {
        throw std::invalid_argument(fmt::format("{} colours for {} pixels", colors.size(), pixels.size()));
    }
    std::ranges::transform(colors, pixels.begin(), [this](Color color) { return Stored(color); });
}

std::string Texture::EncodePng() const {
    std::string bytes;
    // The flipped copy is a temporary that lives until the call has returned. The final 0 tells
    // the writer that rows follow each other without gaps.
    if (!stbi_write_png_to_func(AppendBytes, &bytes, width, height, CHANNELS, TopRowFirst(*this).data(), 0)) {
        throw std::runtime_error("cannot encode a PNG picture");
    }
    return bytes;
}

std::string Texture::EncodeJpeg(int quality) const {
    std::string bytes;
    if (!stbi_write_jpg_to_func(AppendBytes, &bytes, width, height, CHANNELS, TopRowFirst(*this).data(),
                                quality)) {
        throw std::runtime_error("cannot encode a JPEG picture");
    }
    return bytes;
}

Color32 Texture::Stored(Color color) const {
    // The format saves no memory: alpha still has its byte and is set to full at the write.
    if (format == TextureFormat::RGB24) color.a = 1.0f;
    return Color32::From(color);
}

void RenderTexture::Reflect(Type<RenderTexture>& type) {
    type.Base<Texture>();
    type.Mark(AssetFiles(TARGET_FOLDER, ".json", ReadTarget));
}

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {
    // The base constructor has left the pixels white.
    std::ranges::fill(Pixels(), Color32::From(Colors::CLEAR));
}

}  // namespace Engine
