/*
 * Looks up colours in the palette manager's working set and writes them into material properties.
 * The manager and the linkers both pass their slot lists to SetMaterialColors, which resolves each
 * slot to a property name before it asks for any colour.
 */
#include "frame/palettes/color_palette_base.h"

#include "foundation/extensions/material_extensions.h"
#include "frame/palettes/color_palette_manager.h"

namespace Orvane::Colors::ColorPaletteBase {

void ColorPaletteBaseVariables::Reflect(Type<ColorPaletteBaseVariables>& type) {
    type.Field("m_ColorIDs", &ColorPaletteBaseVariables::m_ColorIDs);
    type.Field("m_ColorsIndexes", &ColorPaletteBaseVariables::m_ColorsIndexes);
    type.Field("m_Materials", &ColorPaletteBaseVariables::m_Materials);
    type.Field("m_ChangeMaterialsColor", &ColorPaletteBaseVariables::m_ChangeMaterialsColor);
}

// A missing manager gives white too, just as an unknown id does.
Color GetTargetPaletteColorWithID(const std::string& ID) {
    const Ref<ColorPaletteManager> manager = ColorPaletteManager::Instance();
    const ColorData* entry = manager ? manager->ColorsDictionary().TryGetValue(ID) : nullptr;
    return entry ? entry->m_Color : WHITE;
}

// Works in two passes: the first checks and collects, the second writes. A bad slot therefore
// stops the call before any material has changed.
void SetMaterialColors(const MaterialList& materials, const FlagList& changeMaterialsColor,
                       const std::vector<std::string>& colorIDs, const std::vector<int>& colorsIndexes) {
    if (materials.size() != changeMaterialsColor.size() || materials.size() != colorsIndexes.size()) return;

    std::vector<std::pair<std::size_t, std::string>> properties;
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        // A slot that is empty or switched off is skipped before its id and index are checked, so
        // those may be invalid.
        if (!materials[slot] || !changeMaterialsColor[slot]) continue;
        std::vector<std::string> names;
        if (!Shaders::TryGetColorPropertiesNames(*materials[slot]->GetShader(), names)) continue;

        // The length of colorIDs is not compared at the top; it only has to reach the slots that
        // are recoloured.
        if (slot >= colorIDs.size())
            return Debug::LogErrorCat("[Color Palette] Slot ", slot, " has no color id");
        const int index = colorsIndexes[slot];
        if (index < 0 || index >= std::ssize(names))
            return Debug::LogErrorCat("[Color Palette] Slot ", slot, " has no color property ", index);
        properties.emplace_back(slot, names[index]);
    }
    for (const auto& [slot, property] : properties)
        materials[slot]->SetColor(property, GetTargetPaletteColorWithID(colorIDs[slot]));
}

}  // namespace Orvane::Colors::ColorPaletteBase
