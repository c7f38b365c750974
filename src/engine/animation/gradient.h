#pragma once

#include <vector>

#include "engine/core/color.h"

namespace Engine {

template <class T>
class Type;

/// A colour that changes from time 0 to time 1, blending straight from key to key.
struct Gradient {
    struct Key {
        static void Reflect(Type<Key>& type);

        float time = 0.0f;
        Color color;

        bool operator==(const Key&) const = default;
    };

    static void Reflect(Type<Gradient>& type);

    /// A gradient without keys is white.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;

    std::vector<Key> keys;  ///< In order of time.
};

}  // namespace Engine
