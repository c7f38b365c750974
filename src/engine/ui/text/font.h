#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/asset.h"
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {

/// A typeface: data/fonts/NAME.otf. Lengths are in font sizes.
class Font : public Asset {
public:
    static void Reflect(Type<Font>& type);

    /// The face of headings, buttons and bold text.
    static std::shared_ptr<Font> Heavy();

    /// Throws unless the bytes are a scalable font.
    explicit Font(std::string fileBytes);
    ~Font() override;

    float CapHeight() const { return capHeight; }
    float Advance(char32_t code);
    /// What to add to the advance of `first` when `second` follows it.
    float Kerning(char32_t first, char32_t second) const;
    /// Made when it is first asked for, so a run that draws nothing makes none.
    const Glyph& GlyphOf(char32_t code);

private:
    struct Face;

    std::unique_ptr<Face> face;
    float capHeight = 0.0f;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<unsigned, Glyph> glyphs;  ///< By index in the face.
    GlyphAtlas atlas;
};

}  // namespace Engine
