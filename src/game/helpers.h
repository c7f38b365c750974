#pragma once

#include <utility>

#include "engine/core/random.h"
#include "game/tollan.h"

namespace Tollan {

/// For the events whose listeners hear only the next raising.
inline void RaiseOnce(Event<>& event) {
    std::exchange(event, {}).Raise();
}

/// Each item is as likely as any other. Throws for an empty list.
template <class T>
const T& DrawOne(const std::vector<T>& items) {
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

/// Destroys an object, and keeps it from touching anything during the rest of its last frame.
inline void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace Tollan
