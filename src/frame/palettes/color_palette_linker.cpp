/*
 * Applies the working colours to the components on the same object. Enabling subscribes to the
 * palette event and recolours at once; each later event repeats the same two steps, first the
 * sprite or graphic colour, then the material slots. The slot list is filled from the object on
 * first use and kept, so replacing materials has to go through SetRendererMaterials to keep the
 * two in step.
 */
#include "frame/palettes/color_palette_linker.h"

#include "foundation/extensions/material_extensions.h"
#include "frame/palettes/color_palette_manager.h"

namespace Orvane::Colors {

void ColorPaletteLinker::Reflect(Type<ColorPaletteLinker>& type) {
    type.Field("m_ColorID", &ColorPaletteLinker::m_ColorID);
    type.Field("m_ChangeSpriteColor", &ColorPaletteLinker::m_ChangeSpriteColor);
    type.Field("m_ChangeGraphicColor", &ColorPaletteLinker::m_ChangeGraphicColor);
    type.Field("m_UseMaterial", &ColorPaletteLinker::m_UseMaterial);
    type.Field("m_IsMaterialInitialize", &ColorPaletteLinker::m_IsMaterialInitialize);
    type.Field("m_ColorPaletteBaseVariables", &ColorPaletteLinker::m_ColorPaletteBaseVariables);
    type.Method("SetColors", &ColorPaletteLinker::SetColors);
}

// The direct call catches up with palettes loaded while this was disabled, since the event reaches
// only subscribers.
void ColorPaletteLinker::OnEnable() {
    ColorPaletteManager::OnColorsChanged->Add(this, &ColorPaletteLinker::ChangeColors);
    ChangeColors();
}

void ColorPaletteLinker::OnDisable() {
    ColorPaletteManager::OnColorsChanged->Remove(this, &ColorPaletteLinker::ChangeColors);
}

// An empty list means not read yet, so an object without materials is looked up again on each
// call.
const MaterialList& ColorPaletteLinker::Materials() {
    const MaterialList& materials = m_ColorPaletteBaseVariables.Materials();
    return materials.empty() ? GetRendererMaterials() : materials;
}

// Overwrites the slots even when the object has neither component, which leaves them empty. A
// renderer takes precedence over a graphic, which fills a single slot.
const MaterialList& ColorPaletteLinker::GetRendererMaterials() {
    MaterialList materials;
    if (Renderer()) {
        materials = Renderer()->materials;
    } else if (Graphic()) {
        materials = {Graphic()->material};
    }
    m_ColorPaletteBaseVariables.SetMaterials(std::move(materials));
    return m_ColorPaletteBaseVariables.Materials();
}

void ColorPaletteLinker::SetRendererMaterials(const MaterialList& materials) {
    if (Renderer()) {
        Renderer()->materials = materials;
    } else if (Graphic()) {
        // A graphic holds one material, so only the first is used, though the slots below receive
        // the whole list.
        Graphic()->material = materials.empty() ? nullptr : materials.front();
    }
    m_ColorPaletteBaseVariables.SetMaterials(materials);
}

void ColorPaletteLinker::ReplaceMaterialInstance() {
    // Edits a copy, so that the object and the slots are written together, and only if an original
    // was found.
    MaterialList materials = Materials();
    bool anyFound = false;
    for (std::shared_ptr<Material>& material : materials) {
        if (!material) continue;
        if (auto original = Orvane::Materials::FindOriginalMaterial(material, MATERIAL_INSTANCE_NAME)) {
            material = std::move(original);
            anyFound = true;
        }
    }
    if (anyFound) SetRendererMaterials(materials);
}

// A renderer that is not a sprite has no colour of its own to set, so its materials are recoloured
// whatever m_UseMaterial says.
bool ColorPaletteLinker::IsMaterialEditor() const {
    return (IsColorEditor() && m_UseMaterial) || (Renderer() && !SpriteRenderer());
}

// The palette is ignored: the manager has already copied its colours into the working set by the
// time it raises the event.
void ColorPaletteLinker::ChangeColors(const std::shared_ptr<ColorPaletteData>&) {
    ChangeColorEditor();
    ChangeMaterialEditor();
}

void ColorPaletteLinker::ChangeColorEditor() {
    // Without this check a scene that has no manager would turn the sprite or graphic white, the
    // fallback of the lookup.
    if (ColorPaletteManager::Instance()) SetColors(ColorPaletteBase::GetTargetPaletteColorWithID(m_ColorID));
}

void ColorPaletteLinker::ChangeMaterialEditor() {
    if (!ColorPaletteManager::Instance() || !IsMaterialEditor()) return;
    const auto& slots = m_ColorPaletteBaseVariables;
    ColorPaletteBase::SetMaterialColors(Materials(), slots.ChangeMaterialsColor(), slots.ColorIDs(),
                                        slots.ColorsIndexes());
}

void ColorPaletteLinker::SetColors(Color color) {
    if (SpriteRenderer() && m_ChangeSpriteColor) SpriteRenderer()->color = color;
    if (Graphic() && m_ChangeGraphicColor) Graphic()->color = color;
}

}  // namespace Orvane::Colors
