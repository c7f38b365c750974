#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Both remove ASCII white space.
std::string_view Trim(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// Every piece between separators, the empty ones too: there is always one more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// One pass from the left. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Engine
