#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "frame/palettes/color_palette_base.h"
#include "frame/palettes/color_palette_data.h"

namespace Orvane::Colors {

/// Keeps the sprite, the UI graphic or the materials beside it in the palette's colours, while enabled.
class ColorPaletteLinker : public Component {
public:
    /// Ends the name of a material that was copied for one object.
    static constexpr std::string_view MATERIAL_INSTANCE_NAME = " (ColorPalette)";

    static void Reflect(Type<ColorPaletteLinker>& type);

    // Each is false when the object has none.
    Ref<Engine::SpriteRenderer> SpriteRenderer() const { return Cached(m_SpriteRenderer); }
    Ref<Engine::Graphic> Graphic() const { return Cached(m_Graphic); }
    Ref<Engine::Renderer> Renderer() const { return Cached(m_Renderer); }

    /// The slots' materials, which are the object's own unless they have been set.
    const MaterialList& Materials();
    /// Reads the object's materials into the slots again.
    const MaterialList& GetRendererMaterials();
    void SetRendererMaterials(const MaterialList& materials);
    /// Goes back from this object's copies to the materials that they were made from.
    void ReplaceMaterialInstance();

    /// Whether a sprite or a graphic has its material recoloured too.
    bool UseMaterial() const { return m_UseMaterial; }
    void SetUseMaterial(bool use) { m_UseMaterial = use; }
    bool IsColorEditor() const { return SpriteRenderer() || Graphic(); }
    bool IsMaterialEditor() const;

    /// Applies the working colours, whichever palette they came from.
    void ChangeColors(const std::shared_ptr<ColorPaletteData>& palette = {});
    void ChangeColorEditor();
    void ChangeMaterialEditor();
    void SetColors(Color color);

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    Ref<T> Cached(Ref<T>& component) const {
        if (!component) component = GetComponent<T>();
        return component;
    }

    std::string m_ColorID;  ///< Of the sprite or the graphic.
    bool m_ChangeSpriteColor = true;
    bool m_ChangeGraphicColor = true;
    bool m_UseMaterial = false;
    bool m_IsMaterialInitialize = false;  ///< Kept for editing tools.
    ColorPaletteBase::ColorPaletteBaseVariables m_ColorPaletteBaseVariables;

    mutable Ref<Engine::SpriteRenderer> m_SpriteRenderer;
    mutable Ref<Engine::Graphic> m_Graphic;
    mutable Ref<Engine::Renderer> m_Renderer;
};

}  // namespace Orvane::Colors
