#pragma once

#include <utility>

#include "game/tollan.h"

namespace Tollan {

/// For the events whose listeners hear only the next raising.
inline void RaiseOnce(Event<>& event) {
    std::exchange(event, {}).Raise();
}

}  // namespace Tollan
