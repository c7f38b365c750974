#pragma once

#include "foundation/patterns/singleton_behaviour.h"
#include "frame/palettes/color_palette_base.h"
#include "frame/palettes/color_palette_data.h"

namespace Orvane::Colors {

/// Recolours the scene as a whole. Loading a palette copies its colours into the working set, which the
/// linkers read. An index outside the palettes logs an error and changes nothing.
class ColorPaletteManager : public Programming::Patterns::SingletonBehaviour<ColorPaletteManager> {
public:
    using Palette = std::shared_ptr<Colors::ColorPaletteData>;

    static constexpr const char* LOG_NULL_PALETTE_DATA_LOAD =
        "You can't load data in a ColorPaletteData equal to null!";
    static constexpr const char* LOG_NULL_PALETTE_DATA_SAVE =
        "You can't save data in a ColorPaletteData equal to null!";

    static void Reflect(Type<ColorPaletteManager>& type);

    /// Loads it through the scene's manager.
    static void ChangeColorPalette(const Palette& data);

    const StringColorDataDictionary& ColorsDictionary() const { return m_ColorsDictionary; }
    const ColorPaletteBase::ColorPaletteBaseVariables& ColorPaletteBaseVariables() const {
        return m_ColorPaletteBaseVariables;
    }
    const std::vector<Palette>& ColorPaletteData() const { return m_ColorPaletteData; }

    void LoadColorPalette(const Palette& cpd);
    /// An id that the palette lacks keeps its working colour.
    void LoadColorPalette(int index);
    /// Recolours the manager's own materials.
    void ChangeColors();

    // For editing tools. These keep every palette's ids the same as the working set's.
    /// Aligns the palette with the working set, and adds it to the list.
    void InitializeNewData(const Palette& data);
    void AddNewColor(const std::string& name, Color color);
    void RemoveColor(const std::string& ID);
    /// Renames it in the palettes only.
    void UpdateColorName(const std::string& ID, const std::string& name);
    /// Writes the working set into that palette.
    void SaveColors(int index);

    bool ColorNameIsValid(std::string_view colorName) const;
    bool ColorNameAlreadyContains(std::string_view colorName,
                                  std::optional<std::string_view> exceptName = {}) const;
    bool PaletteDataContainsGUIDNotFoundInColorsDictionary(const Colors::ColorPaletteData& data,
                                                           std::vector<std::string>& colorsNotFound) const;
    bool IsPaletteDataAtIndexEqualToNull(int index) const;
    bool IsPaletteDataEqualToNull(int index, const char* message = nullptr) const;

    static inline ClassWide<Event<Palette>> OnColorsChanged;

private:
    bool CheckIndex(int index) const;
    void ForEachPalette(FunctionRef<void(StringColorDataDictionary&)> edit);
    void UpdateColors();

    StringColorDataDictionary m_ColorsDictionary;
    ColorPaletteBase::ColorPaletteBaseVariables m_ColorPaletteBaseVariables;
    std::vector<Palette> m_ColorPaletteData;
    int m_CurrentLoadedPalette = 0;
};

}  // namespace Orvane::Colors
