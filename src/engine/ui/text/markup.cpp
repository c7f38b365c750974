/*
 * Turns a text into letters that carry font, size, colour and advance, ready to be placed in
 * lines. `OpenTags` keeps the current look, which each new letter copies. Kerning comes last,
 * because it needs both letters of a pair.
 */
#include "engine/ui/text/markup.h"

#include <charconv>

#include "engine/core/utf8.h"
#include "engine/ui/text/font.h"

namespace Engine {
namespace {

// With a base of 20, "150%" gives 30 and "24" gives 24; "0" and "12px" give nothing.
std::optional<float> ReadSize(std::string_view text, float base) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const std::string_view unit(end, text.end());
    if (error != std::errc() || number <= 0 || !(unit.empty() || unit == "%")) return std::nullopt;
    return unit.empty() ? number : base * number / 100.0f;
}

/// The tags that are open at one point of a text.
class OpenTags {
public:
    explicit OpenTags(const Letter& plain) : plain(plain), look(plain) {}

    const Letter& Look() const { return look; }

    /// Takes what stands between angle brackets, and tells whether it is a tag.
    bool Read(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        if (!Apply(tag)) return false;
        // Joins the list only after it was applied, so that replaying the list cannot fail. The
        // views point into the text, which must outlive them.
        open.push_back(tag);
        return true;
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            look.font = Font::Heavy().get();
        } else if (tag == "u") {
            look.underlined = true;
        } else if (tag.starts_with("color=")) {
            const std::optional<Color> color = Color::FromHex(tag.substr(tag.find('=') + 1));
            if (!color) return false;
            look.color = color;
        } else if (tag.starts_with("size=")) {
            // A percentage is of the plain size, not of the tag around it: 50% within 50% is still
            // half.
            const std::optional<float> size = ReadSize(tag.substr(tag.find('=') + 1), plain.size);
            if (!size) return false;
            look.size = *size;
        } else {
            return false;
        }
        return true;
    }

    // Takes away the newest open tag of that name, which need not be the innermost: closing `b` in
    // "b, u" leaves `u`. The look is then rebuilt from the plain one by replaying the rest, so
    // closing the inner of two sizes brings back the outer. Without a match the tag is shown as
    // text.
    bool Close(std::string_view name) {
        const auto last = std::find_if(open.rbegin(), open.rend(), [name](std::string_view tag) {
            return tag.substr(0, tag.find('=')) == name;
        });
        if (last == open.rend()) return false;
        // The base of a reverse iterator lies one past its element.
        open.erase(std::prev(last.base()));
        look = plain;
        for (const std::string_view tag : open) Apply(tag);
        return true;
    }

    Letter plain;
    Letter look;
    std::vector<std::string_view> open;
};

void Kern(std::vector<Letter>& letters) {
    for (std::size_t i = 1; i < letters.size(); ++i) {
        Letter& first = letters[i - 1];
        const Letter& second = letters[i];
        // Pairs of different fonts have no common table, and blanks keep their full width.
        if (first.font == second.font && first.code > U' ' && second.code > U' ') {
            first.advance += first.font->Kerning(first.code, second.code) * first.size;
        }
    }
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
    OpenTags tags({.font = (style.font ? style.font : Font::Heavy()).get(), .size = style.fontSize});
    std::vector<Letter> letters;
    while (!text.empty()) {
        if (style.richText && text.front() == '<') {
            const std::size_t end = text.find('>');
            // If this is no tag, the bracket alone becomes a letter and reading goes on right
            // after it. So "<<b>" shows one bracket and then turns bold.
            if (end != text.npos && tags.Read(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        Letter& letter = letters.emplace_back(tags.Look());
        letter.code = Utf8::TakeFirst(text);
        // Control characters keep an advance of 0 and add nothing to a line's width.
        if (!letter.IsControl()) letter.advance = letter.font->Advance(letter.code) * letter.size;
    }
    Kern(letters);
    return letters;
}

}  // namespace Engine
