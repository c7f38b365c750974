#pragma once

#include "foundation/collections/serializable_dictionary.h"

namespace Orvane::Colors {

// This namespace would hide the engine's from the rest of the toolkit.
using namespace Engine::Colors;

struct ColorData {
    static void Reflect(Type<ColorData>& type) {
        type.Field("m_Name", &ColorData::m_Name);
        type.Field("m_Color", &ColorData::m_Color);
    }

    std::string m_Name;
    Color m_Color;
};

/// Colours by their ids, which stay the same when a colour is renamed.
using StringColorDataDictionary = Programming::Serialization::SerializableDictionary<std::string, ColorData>;

/// One palette: a colour for each id of the palette manager's working set.
class ColorPaletteData : public Asset {
public:
    static void Reflect(Type<ColorPaletteData>& type) {
        type.Field("m_SavedColors", &ColorPaletteData::m_SavedColors);
        type.Field("m_DataSaved", &ColorPaletteData::m_DataSaved);
    }

    /// Where an editing tool would write the asset back. Built-in data is read-only at run time.
    void SaveData() {}

    StringColorDataDictionary m_SavedColors;
    bool m_DataSaved = true;
};

}  // namespace Orvane::Colors
