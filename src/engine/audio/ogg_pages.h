#pragma once

#include <string_view>

namespace Engine {

/// Whether `bytes` are Ogg pages with the right checksums, down to the one that closes the stream.
/// That finds damage at a small part of the cost of decoding, and the decoder itself never checks.
bool IsWholeOggStream(std::string_view bytes);

}  // namespace Engine
