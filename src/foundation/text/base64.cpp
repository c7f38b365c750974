/*
 * Converts between bytes and Base64 by way of a small bit buffer: units are shifted in at the low
 * end, and `count` says how many of the lowest bits are still to be put out.
 */
#include "foundation/text/base64.h"

#include <cstdint>

#include "engine/core/number_format.h"
#include "engine/core/text.h"

namespace Orvane::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

[[noreturn]] void ThrowNotBase64() {
    throw Engine::FormatError("The input is not a valid Base-64 string");
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay above `count`, and the mask with 63 removes them. The byte 77
        // gives 77 >> 2 = 19, "T", and leaves two bits; the line after the loop turns those into
        // 16, "Q", for "TQ==".
        for (count += 8; count >= 6; count -= 6) text += ALPHABET[bits >> (count - 6) & 63];
    }
    if (count > 0) text += ALPHABET[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::string Decode(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char letter) { return Engine::Trim({&letter, 1}).empty(); });
    if (letters.size() % 4 != 0) ThrowNotBase64();
    // A third "=" stays in place and fails the alphabet lookup below.
    for (int padding = 0; padding < 2 && letters.ends_with('='); ++padding) letters.pop_back();

    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char letter : letters) {
        const std::size_t value = ALPHABET.find(letter);
        if (value == ALPHABET.npos) ThrowNotBase64();
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        // For "TQ" the buffer holds 19 << 6 | 16 = 1232, and 1232 >> 4 is 77 again. The last four
        // bits are dropped.
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

}  // namespace Orvane::Base64
