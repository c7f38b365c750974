#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Destroys an object, and keeps it from touching anything during the rest of its last frame.
inline void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace Tollan
