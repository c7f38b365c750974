#pragma once

#include <algorithm>
#include <functional>

namespace Engine {

/// Whether any item, or its `member`, equals `value`.
template <class Range, class T, class Member = std::identity>
bool Contains(const Range& items, const T& value, Member member = {}) {
    return std::ranges::find(items, value, member) != std::ranges::end(items);
}

}  // namespace Engine
