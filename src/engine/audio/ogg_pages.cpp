/*
 * Checks an Ogg stream page by page without decoding its sound. Each step cuts the first page off
 * the remaining bytes, verifies its checksum and looks for the flag of the last page. Running out
 * of bytes before that flag counts as damage, while whatever follows the flagged page is not
 * examined.
 */
#include "engine/audio/ogg_pages.h"

#include <array>
#include <cstdint>

namespace Engine {
namespace {

// The page header of RFC 3533. The sizes of the page's segments follow it.
constexpr std::size_t FLAGS_OFFSET = 5;
constexpr std::size_t CHECKSUM_OFFSET = 22;
constexpr std::size_t SEGMENT_COUNT_OFFSET = 26;
constexpr std::size_t HEADER_SIZE = 27;
constexpr std::uint8_t LAST_PAGE_FLAG = 4;

// Built at compile time: entry i is what the byte i becomes after eight shifts through the
// polynomial, highest bit first. Entry 1, for example, is the polynomial itself.
constexpr auto CRC_TABLE = [] {
    constexpr std::uint32_t POLYNOMIAL = 0x04c11db7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        table[i] = i << 24;
        for (int bit = 0; bit < 8; ++bit) table[i] = table[i] << 1 ^ (table[i] >> 31 ? POLYNOMIAL : 0);
    }
    return table;
}();

std::uint8_t ByteAt(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(bytes[index]);
}

/// Empty when `bytes` do not begin with a complete page.
std::string_view FirstPage(std::string_view bytes) {
    if (bytes.size() < HEADER_SIZE || !bytes.starts_with("OggS")) return {};
    const std::size_t segmentCount = ByteAt(bytes, SEGMENT_COUNT_OFFSET);
    std::size_t size = HEADER_SIZE + segmentCount;
    // A page with two segments of 255 and 10 bytes measures 27 + 2 + 255 + 10 = 294. If the
    // segment table itself is cut short, the size already exceeds the bytes at hand and the result
    // is empty.
    for (const std::uint8_t segmentSize : bytes.substr(HEADER_SIZE, segmentCount)) size += segmentSize;
    return size <= bytes.size() ? bytes.substr(0, size) : std::string_view();
}

bool HasRightChecksum(std::string_view page) {
    std::uint32_t stored = 0;
    std::uint32_t computed = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        // The checksum was computed with its own four bytes as zeros, so they enter the sum as
        // zeros here. They are stored lowest byte first, hence shifts of 0, 8, 16 and 24.
        const bool isChecksum = i >= CHECKSUM_OFFSET && i < SEGMENT_COUNT_OFFSET;
        if (isChecksum) stored |= std::uint32_t{ByteAt(page, i)} << 8 * (i - CHECKSUM_OFFSET);
        computed = computed << 8 ^ CRC_TABLE[computed >> 24 ^ (isChecksum ? 0 : ByteAt(page, i))];
    }
    return computed == stored;
}

}  // namespace

bool IsWholeOggStream(std::string_view bytes) {
    while (true) {
        const std::string_view page = FirstPage(bytes);
        if (page.empty() || !HasRightChecksum(page)) return false;
        if (ByteAt(page, FLAGS_OFFSET) & LAST_PAGE_FLAG) return true;
        bytes.remove_prefix(page.size());
    }
}

}  // namespace Engine
