#pragma once

#include <string>
#include <string_view>

/// RFC 4648, with padding and no line breaks.
namespace Orvane::Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space. Throws `FormatError` for text that is not Base64.
std::string Decode(std::string_view text);

}  // namespace Orvane::Base64
