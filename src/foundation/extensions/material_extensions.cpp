/*
 * Lists a shader's color properties and traces a copied material back to its source by name. The
 * two other shader queries build the full list through GetColorPropertiesNames, so one filter
 * decides for them all.
 */
#include "foundation/extensions/material_extensions.h"

#include "engine/scene/resources.h"

namespace Orvane {

std::vector<std::string> Shaders::GetColorPropertiesNames(const Shader& shader) {
    std::vector<std::string> names;
    for (const Shader::Property& property : shader.Properties()) {
        if (property.type == Shader::PropertyType::Color) names.push_back(property.name);
    }
    return names;
}

bool Shaders::ContainsColorPropertiesNames(const Shader& shader) {
    return !GetColorPropertiesNames(shader).empty();
}

bool Shaders::TryGetColorPropertiesNames(const Shader& shader, std::vector<std::string>& names) {
    // Assignment drops whatever the caller's list held, even when nothing is found.
    names = GetColorPropertiesNames(shader);
    return !names.empty();
}

std::shared_ptr<Material> Materials::FindOriginalMaterial(const std::shared_ptr<Material>& material,
                                                          std::string_view removeName) {
    // A null material comes straight back as null.
    if (!material || material->name.find(removeName) == std::string::npos) return material;
    // "Rock (Instance)" has 15 characters and the suffix 11, which leaves "Rock".
    const std::string name = material->name.substr(0, material->name.size() - removeName.size());
    for (const std::shared_ptr<Asset>& loaded : Resources::Loaded(TypeOf<Material>())) {
        if (loaded->name == name) return std::static_pointer_cast<Material>(loaded);
    }
    return nullptr;
}

}  // namespace Orvane
