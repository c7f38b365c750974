/*
 * Cuts and rebuilds text. The functions that return views copy no characters, so their results
 * last only as long as the text behind them.
 */
#include "engine/core/text.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

}  // namespace

std::string_view Trim(std::string_view text) {
    // Blank text finds nothing and yields `npos`, on which `substr` would throw; taking the
    // smaller of it and the size gives an empty rest.
    return TrimEnd(text.substr(std::min(text.find_first_not_of(WHITE_SPACE), text.size())));
}

std::string_view TrimEnd(std::string_view text) {
    // For blank text `npos` + 1 wraps round to 0, so nothing is kept.
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes behind the match in the source, so `to` may itself contain `from`.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

}  // namespace Engine
