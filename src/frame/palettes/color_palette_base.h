#pragma once

#include "engine/render/material.h"
#include "foundation/collections/stored_bool.h"
#include "frame/palettes/color_palette_data.h"

namespace Orvane::Colors {

using MaterialList = std::vector<std::shared_ptr<Material>>;
using FlagList = std::vector<Programming::Serialization::StoredBool>;

namespace ColorPaletteBase {

/// Which colour goes into which property of which material: parallel lists, with one item for each slot.
struct ColorPaletteBaseVariables {
    static void Reflect(Type<ColorPaletteBaseVariables>& type);

    const std::vector<std::string>& ColorIDs() const { return m_ColorIDs; }
    const std::vector<int>& ColorsIndexes() const { return m_ColorsIndexes; }
    const FlagList& ChangeMaterialsColor() const { return m_ChangeMaterialsColor; }
    const MaterialList& Materials() const { return m_Materials; }
    void SetMaterials(MaterialList materials) { m_Materials = std::move(materials); }

    std::vector<std::string> m_ColorIDs;
    std::vector<int> m_ColorsIndexes;  ///< Into the colour properties of the slot's shader, as declared.
    MaterialList m_Materials;
    FlagList m_ChangeMaterialsColor;
};

/// The working set's colour; white for an id that it lacks.
Color GetTargetPaletteColorWithID(const std::string& ID);

/// Changes nothing when the lists differ in length, or when an index is out of range, which is an error.
void SetMaterialColors(const MaterialList& materials, const FlagList& changeMaterialsColor,
                       const std::vector<std::string>& colorIDs, const std::vector<int>& colorsIndexes);

}  // namespace ColorPaletteBase
}  // namespace Orvane::Colors
