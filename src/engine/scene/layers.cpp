/*
 * Turns layer names into numbers and bit masks. A name's place in the settings list is its layer
 * number, found by a linear search.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/access.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

struct LayerNames : Asset {
    static void Reflect(Type<LayerNames>& type) {
        type.Shorthand([](LayerNames& layers, const Value& list, const Resolver&) {
            ReadValue(layers.names, list);
            // A mask has 32 bits, so a 33rd name would have no bit.
            if (layers.names.size() > Layers::COUNT) throw ValueError("there are too many layers");
        });
    }

    std::vector<std::string> names;
};

}  // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const std::vector<std::string>& names = Resources::Load<LayerNames>("layers")->names;
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

int Layers::Get(std::string_view name) {
    if (const std::optional<int> layer = Find(name)) return *layer;
    throw ValueError(fmt::format("\"{}\" is no layer", name));
}

void LayerMask::Reflect(Type<LayerMask>& type) {
    type.Field("bits", &LayerMask::bits);
    type.Shorthand([](LayerMask& mask, const Value& names, const Resolver&) {
        // A new mask holds all layers, so it is cleared before the listed ones are added. Layers 0
        // and 3 give 1 | 8 = 9, and an empty list gives an empty mask.
        mask.bits = 0;
        for (const Value& name : names.AsList()) mask.bits |= 1u << Layers::Get(name.AsText());
    });
}

}  // namespace Engine
