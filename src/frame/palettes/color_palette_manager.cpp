/*
 * Holds the working set of colours and the list of palettes that can be loaded into it. A load
 * copies the palette's colours into the working set, recolours the manager's own materials and
 * then raises OnColorsChanged, on which the linkers read the working set for themselves. The
 * editing methods go the other way and carry changes of ids, names and colours into the palettes.
 * Ids tie the two sides together, and palette entries may be null, so the loops and lookups check
 * for that.
 */
#include "frame/palettes/color_palette_manager.h"

#include <algorithm>

#include "engine/core/contains.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "foundation/cheats/cheat_attributes.h"

namespace Orvane::Colors {

void ColorPaletteManager::Reflect(Type<ColorPaletteManager>& type) {
    type.Field("m_ColorsDictionary", &ColorPaletteManager::m_ColorsDictionary);
    type.Field("m_ColorPaletteBaseVariables", &ColorPaletteManager::m_ColorPaletteBaseVariables);
    type.Field("m_ColorPaletteData", &ColorPaletteManager::m_ColorPaletteData);
    type.Field("m_CurrentLoadedPalette", &ColorPaletteManager::m_CurrentLoadedPalette);
    // The lambda selects the overload that takes an index, as the bare method name would be
    // ambiguous.
    type.Method(
        "LoadColorPalette", +[](ColorPaletteManager& self, int index) { self.LoadColorPalette(index); });
    type.Method("ChangeColors", &ColorPaletteManager::ChangeColors);
    type.StaticMethod("ChangeColorPalette", &ChangeColorPalette)
        .Mark(DebugTools::DropdownCheatAttribute("Select Color Palette", TypeOf<Colors::ColorPaletteData>()));
}

void ColorPaletteManager::ChangeColorPalette(const Palette& data) {
    if (IsCreated(true)) return Instance()->LoadColorPalette(data);
    Debug::LogWarning(
        "[Color Palette] Trying to use Color Palette but no Color Palette Manager is present in the scene");
}

// Finds the palette by pointer, so an equal copy of a listed palette is not accepted. With an
// empty list it returns without a warning.
void ColorPaletteManager::LoadColorPalette(const Palette& cpd) {
    if (m_ColorPaletteData.empty()) return;
    const auto found = std::ranges::find(m_ColorPaletteData, cpd);
    if (found == m_ColorPaletteData.end()) {
        return Debug::LogWarning(
            "[Color Palette] Trying to load a ColorPaletteData that is not referenced in the "
            "ColorPaletteDataManager");
    }
    LoadColorPalette(static_cast<int>(found - m_ColorPaletteData.begin()));
}

void ColorPaletteManager::LoadColorPalette(int index) {
    if (m_ColorPaletteData.empty() || !CheckIndex(index)) return;
    // Stored before the null check, so a null entry still becomes the current index, while the
    // colours stay as they were and no event is raised.
    m_CurrentLoadedPalette = index;
    if (IsPaletteDataEqualToNull(index, LOG_NULL_PALETTE_DATA_LOAD)) return;

    for (const auto& [id, saved] : m_ColorPaletteData[index]->m_SavedColors) {
        // Only the colour is copied. Ids that the working set lacks are passed over, and working
        // names stay.
        if (ColorData* working = m_ColorsDictionary.TryGetValue(id)) working->m_Color = saved.m_Color;
    }
    UpdateColors();
}

// Needs a current index that points to a real palette, which LoadColorPalette has checked. The
// working set must be complete before this, because listeners read it during the event.
void ColorPaletteManager::UpdateColors() {
    ChangeColors();
    OnColorsChanged->Raise(m_ColorPaletteData[m_CurrentLoadedPalette]);
}

void ColorPaletteManager::ChangeColors() {
    const auto& slots = m_ColorPaletteBaseVariables;
    ColorPaletteBase::SetMaterialColors(slots.Materials(), slots.ChangeMaterialsColor(), slots.ColorIDs(),
                                        slots.ColorsIndexes());
}

// With a working set of A and B and a palette of B and C, C is dropped, A is added in white, and B
// keeps its colour but takes the working name. A null palette, or any palette while the working
// set is empty, is added unchanged.
void ColorPaletteManager::InitializeNewData(const Palette& data) {
    if (data && m_ColorsDictionary.Count() > 0) {
        StringColorDataDictionary& saved = data->m_SavedColors;
        for (const std::string& id : saved.Keys()) {
            if (!m_ColorsDictionary.ContainsKey(id)) saved.Remove(id);
        }
        for (const auto& [id, working] : m_ColorsDictionary) {
            const ColorData* kept = saved.TryGetValue(id);
            saved.SetItem(id, {working.m_Name, kept ? kept->m_Color : WHITE});
        }
    }
    m_ColorPaletteData.push_back(data);
}

// One new id is shared by the working set and every palette, so the colour can be matched between
// them later.
void ColorPaletteManager::AddNewColor(const std::string& name, Color color) {
    const std::string id = Engine::Random::NewGuid();
    m_ColorsDictionary.Add(id, {name, color});
    ForEachPalette([&](StringColorDataDictionary& saved) { saved.SetItem(id, {name, color}); });
}

void ColorPaletteManager::RemoveColor(const std::string& ID) {
    ForEachPalette([&](StringColorDataDictionary& saved) { saved.Remove(ID); });
    m_ColorsDictionary.Remove(ID);
}

// The working set keeps the old name, and SaveColors would write that name back into a palette.
void ColorPaletteManager::UpdateColorName(const std::string& ID, const std::string& name) {
    ForEachPalette([&](StringColorDataDictionary& saved) {
        if (ColorData* entry = saved.TryGetValue(ID)) entry->m_Name = name;
    });
}

// Replaces names as well as colours. Ids found only in the palette are left in place.
void ColorPaletteManager::SaveColors(int index) {
    if (IsPaletteDataEqualToNull(index, LOG_NULL_PALETTE_DATA_SAVE)) return;
    for (const auto& [id, working] : m_ColorsDictionary)
        m_ColorPaletteData[index]->m_SavedColors.SetItem(id, working);
}

// A name needs at least one letter, so "12" fails and "a1" passes. While the working set is empty,
// any name passes.
bool ColorPaletteManager::ColorNameIsValid(std::string_view colorName) const {
    return m_ColorsDictionary.Count() == 0 || std::ranges::any_of(Utf8::Decode(colorName), Utf8::IsLetter);
}

// When a colour is being renamed, exceptName is its present name, so that keeping it does not
// count as a clash.
bool ColorPaletteManager::ColorNameAlreadyContains(std::string_view colorName,
                                                   std::optional<std::string_view> exceptName) const {
    return colorName != exceptName && Contains(m_ColorsDictionary.Values(), colorName, &ColorData::m_Name);
}

// Reports the names of the unmatched colours, not their ids. An empty working set counts as having
// nothing to compare with, so the result is false.
bool ColorPaletteManager::PaletteDataContainsGUIDNotFoundInColorsDictionary(
    const Colors::ColorPaletteData& data, std::vector<std::string>& colorsNotFound) const {
    colorsNotFound.clear();
    if (m_ColorsDictionary.Count() == 0) return false;
    for (const auto& [id, saved] : data.m_SavedColors) {
        if (!m_ColorsDictionary.ContainsKey(id)) colorsNotFound.push_back(saved.m_Name);
    }
    return !colorsNotFound.empty();
}

bool ColorPaletteManager::IsPaletteDataAtIndexEqualToNull(int index) const {
    return IsPaletteDataEqualToNull(index);
}

// An index out of range also counts as null, so callers may use the entry as soon as this returns
// false. The message is logged only for a null entry; a bad index has its own error.
bool ColorPaletteManager::IsPaletteDataEqualToNull(int index, const char* message) const {
    if (!CheckIndex(index)) return true;
    if (m_ColorPaletteData[index]) return false;
    if (message) Debug::LogError(message, this);
    return true;
}

bool ColorPaletteManager::CheckIndex(int index) const {
    const bool inRange = index >= 0 && index < std::ssize(m_ColorPaletteData);
    if (!inRange) Debug::LogErrorCat("[Color Palette] There is no palette at index ", index);
    return inRange;
}

// Skips null entries, so edits need no check of their own.
void ColorPaletteManager::ForEachPalette(FunctionRef<void(StringColorDataDictionary&)> edit) {
    for (const Palette& palette : m_ColorPaletteData) {
        if (palette) edit(palette->m_SavedColors);
    }
}

}  // namespace Orvane::Colors
