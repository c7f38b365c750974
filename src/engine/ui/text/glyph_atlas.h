#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

struct OutlineEdge {
    Vector2 from;
    Vector2 to;
};

struct Glyph {
    std::shared_ptr<Texture> page;  ///< Null for a blank.
    Rect area;                      ///< In font sizes, from the origin on the baseline.
    Rect uv;
};

/// Glyphs as signed distance fields. A texel's alpha tells how far inside the outline it lies, so one small
/// picture gives a sharp edge at any size, and a border of any width within `REACH`.
class GlyphAtlas {
public:
    /// Texels to one font size.
    static constexpr float RESOLUTION = 64.0f;
    /// The distance in texels, either side of the outline, at which alpha reaches 0 and 1.
    static constexpr float REACH = 16.0f;

    /// `edges` are closed loops, in font sizes.
    Glyph Add(std::vector<OutlineEdge> edges);

private:
    /// Finds room on the page, or on a new one.
    Vector2Int Reserve(Vector2Int size);

    std::shared_ptr<Texture> page;
    Vector2Int next;
    int rowHeight = 0;
};

}  // namespace Engine
