#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace Engine {

class Font;

/// All that decides where the letters of a text go. The members are those of `Label`.
struct TextStyle {
    std::shared_ptr<Font> font;
    float fontSize = 0.0f;
    float minFontSize = 0.0f;
    float lineSpacing = 0.0f;
    float outlineWidth = 0.0f;
    float alignment = 0.0f;  ///< Of the lines: 0 left, 1 right.
    bool wrap = false;
    bool richText = false;

    bool operator==(const TextStyle&) const = default;
};

struct Letter {
    /// Whether it takes no room and shows nothing, like a line break.
    bool IsControl() const { return code < U' ' && code != U'\t'; }

    char32_t code = 0;
    Font* font = nullptr;
    float size = 0.0f;
    std::optional<Color> color;
    bool underlined = false;
    Vector2 origin;  ///< On the baseline, from the top left of the block.
    float advance = 0.0f;
};

/// A text set in lines. The block leaves as much room above the first line's capitals as below the last
/// baseline, so that centring it looks centred.
struct TextLayout {
    /// Wraps and shrinks the text to `room`, as far as the style allows.
    static TextLayout Set(std::string_view text, const TextStyle& style, Vector2 room);

    std::vector<Letter> letters;  ///< One for each character that is not part of a tag.
    Vector2 size;
    float fontSize = 0.0f;
    int lineCount = 0;
    bool splitsWord = false;
};

}  // namespace Engine
