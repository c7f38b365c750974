#pragma once

#include <string>
#include <vector>

namespace Engine {

/// Damaged forms of an input for a reader to survive: every truncation, and at every position a byte dropped
/// or replaced by one that readers tend to trip over.
inline std::vector<std::string> Mutations(const std::string& input) {
    std::vector<std::string> mutations;
    for (std::size_t i = 0; i < input.size(); ++i) {
        mutations.push_back(input.substr(0, i));
        mutations.push_back(std::string(input).erase(i, 1));
        for (const char byte : {'\0', '\n', '\x7F', '\x80', '\xFF', '9', '-', '=', ';', '<', '&', '%'}) {
            mutations.emplace_back(input)[i] = byte;
        }
    }
    return mutations;
}

}  // namespace Engine
