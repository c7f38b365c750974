#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "foundation/orvane.h"

namespace Orvane {

namespace Shaders {

/// In the order declared.
std::vector<std::string> GetColorPropertiesNames(const Shader& shader);
bool ContainsColorPropertiesNames(const Shader& shader);
/// Fills `names`, and tells whether there are any.
bool TryGetColorPropertiesNames(const Shader& shader, std::vector<std::string>& names);

}  // namespace Shaders

namespace Materials {

/// The loaded material of which this one is a copy, going by its name; null when there is none. A material
/// whose name lacks `removeName` is its own original.
std::shared_ptr<Material> FindOriginalMaterial(const std::shared_ptr<Material>& material,
                                               std::string_view removeName = " (Instance)");

}  // namespace Materials
}  // namespace Orvane
