#pragma once

#include "engine/core/vector.h"

namespace Engine {

enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The point that it names, as fractions of a rectangle from the bottom left.
inline Vector2 FractionsOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, index / 3) * 0.5f;
}

}  // namespace Engine
