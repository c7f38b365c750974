/*
 * Breaks letters into lines, places each on its baseline, and looks for the largest font size that
 * fits the room. `Set` reads the markup once, then has `SetAtSize` lay out a copy of the letters
 * for each size it tries. Lines are spans over the layout's own letters, so that vector must not
 * grow while they are in use.
 */
#include "engine/ui/text/text_layout.h"

#include <span>

#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

namespace Engine {
namespace {

/// Keeps a text in a rectangle of exactly its preferred size from wrapping or shrinking by a rounding error.
constexpr float SLACK = 0.05f;
// Each step halves the range, so seven leave 1/128 of it: a range of 32 ends at 0.25.
constexpr int FITTING_STEPS = 7;

using Line = std::span<Letter>;

/// Without the blanks at its end.
float WidthOf(Line line) {
    float width = 0.0f;
    float pen = 0.0f;
    for (const Letter& letter : line) {
        pen += letter.advance;
        if (letter.code > U' ') width = pen;
    }
    return width;
}

/// The first line of `rest`: up to a line break, or else the last blank or hyphen that keeps it in `width`.
Line FirstLine(Line rest, float width, bool& splitsWord) {
    std::size_t lastBreak = 0;
    float pen = 0.0f;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char32_t code = rest[i].code;
        // The break belongs to the line it ends, so one at the very end of a text opens no further
        // line.
        if (code == U'\n') return rest.first(i + 1);
        pen += rest[i].advance;
        // Blanks may hang over the edge. The first letter is taken however wide it is, so no line
        // is empty and the caller's loop moves on.
        if (pen > width && code > U' ' && i > 0) {
            splitsWord |= lastBreak == 0;
            return rest.first(lastBreak > 0 ? lastBreak : i);
        }
        // A hyphen counts only after another character of its word, which keeps "-5" whole.
        if (code == U' ' || (code == U'-' && i > lastBreak)) lastBreak = i + 1;
    }
    return rest;
}

TextLayout SetAtSize(std::vector<Letter> letters, const TextStyle& style, float fontSize, float width) {
    TextLayout layout{.letters = std::move(letters), .fontSize = fontSize};
    for (Letter& letter : layout.letters) {
        // Sizes set by tags shrink in proportion, and the advances bring their kerning along.
        letter.size *= fontSize / style.fontSize;
        letter.advance *= fontSize / style.fontSize;
    }

    const float border = style.outlineWidth * fontSize;
    const float lineRoom = style.wrap ? width - 2.0f * border + SLACK : INFINITY;
    std::vector<Line> lines;
    for (Line rest = layout.letters; !rest.empty(); rest = rest.subspan(lines.back().size())) {
        lines.push_back(FirstLine(rest, lineRoom, layout.splitsWord));
        layout.size.x = std::max(layout.size.x, WidthOf(lines.back()) + 2.0f * border);
    }

    // A second pass, since alignment needs the width of the widest line.
    for (const Line line : lines) {
        const Letter& tallest = *std::ranges::max_element(line, {}, &Letter::size);
        const float height = tallest.size * style.lineSpacing;
        // Centres the capitals in the line's height. With a height of 30 and capitals of 14, the
        // baseline lies 22 down, leaving 8 above and 8 below.
        Vector2 pen(border + (layout.size.x - 2.0f * border - WidthOf(line)) * style.alignment,
                    -layout.size.y - (height + tallest.font->CapHeight() * tallest.size) * 0.5f);
        for (Letter& letter : line) {
            letter.origin = pen;
            pen.x += letter.advance;
        }
        layout.size.y += height;
    }
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

bool Fits(const TextLayout& layout, Vector2 room) {
    // A split word counts as not fitting, so the search goes on to smaller sizes.
    return !layout.splitsWord && layout.size.x <= room.x + SLACK && layout.size.y <= room.y + SLACK;
}

}  // namespace

TextLayout TextLayout::Set(std::string_view text, const TextStyle& style, Vector2 room) {
    // Written this way round, the test also turns away NaN. Later steps divide by the size.
    if (text.empty() || !(style.fontSize > 0.0f)) return {};
    const std::vector<Letter> letters = ReadLetters(text, style);
    TextLayout best = SetAtSize(letters, style, style.fontSize, room.x);
    if (style.minFontSize <= 0.0f || style.minFontSize >= style.fontSize || Fits(best, room)) return best;

    // From here `tooLarge` is a size that does not fit, and `best` is the largest found to fit, or
    // else the minimum, which is returned even if it overflows. Between 20 and 40 the first trial
    // is 30.
    float tooLarge = style.fontSize;
    best = SetAtSize(letters, style, style.minFontSize, room.x);
    for (int step = 0; step < FITTING_STEPS; ++step) {
        TextLayout trial = SetAtSize(letters, style, (best.fontSize + tooLarge) * 0.5f, room.x);
        if (Fits(trial, room)) {
            best = std::move(trial);
        } else {
            tooLarge = trial.fontSize;
        }
    }
    return best;
}

}  // namespace Engine
