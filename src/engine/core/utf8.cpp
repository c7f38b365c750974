/*
 * Converts between UTF-8 and code points by way of ICU. `Decode` calls `TakeFirst` until the view
 * is used up.
 */
#include "engine/core/utf8.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Engine::Utf8 {

char32_t TakeFirst(std::string_view& text) {
    std::size_t length = 0;
    UChar32 code = 0;
    // Moves `length` on by at least one byte even for malformed input, which is what lets the loop
    // in `Decode` end.
    U8_NEXT_OR_FFFD(text.data(), length, text.size(), code);
    text.remove_prefix(length);
    return static_cast<char32_t>(code);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    // The detour through UTF-16 joins a high surrogate and a low one that follows it into one
    // character; an unpaired one is written as U+FFFD.
    icu::UnicodeString unicode;
    for (const char32_t code : characters) unicode.append(static_cast<UChar32>(code));
    std::string text;
    return unicode.toUTF8String(text);
}

bool IsLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character));
}

}  // namespace Engine::Utf8
