#pragma once

#include <vector>

#include "engine/core/random.h"
#include "game/tollan.h"

namespace Tollan {

/// Each item is as likely as any other. Throws for an empty list.
template <class T>
const T& DrawOne(const std::vector<T>& items) {
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

}  // namespace Tollan
