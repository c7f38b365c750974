#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/type.h"

namespace Engine {

/// The names of the object layers, listed in data/settings/layers.json. Layer 0 is "Default".
namespace Layers {

inline constexpr int COUNT = 32;

std::optional<int> Find(std::string_view name);
/// Throws `ValueError` for a name that is no layer.
int Get(std::string_view name);

}  // namespace Layers

/// A set of layers; at first, all of them. In data it is a list of layer names.
struct LayerMask {
    static void Reflect(Type<LayerMask>& type);

    bool Contains(int layer) const { return layer >= 0 && layer < Layers::COUNT && (bits >> layer & 1u); }

    std::uint32_t bits = ~0u;
};

}  // namespace Engine
