/*
 * Declares a colour blend that acts on a material rather than on the affected rectangle. The
 * property's name is turned into an id when the graph is built, and each progress step then uses
 * that id.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "ui/screens/clips/uta_tween_clip.h"

namespace Orvane::UI::TimelineAnimations {

class MaterialColorBehaviour : public UTATweenPlayableBehaviour {
public:
    // Needs the name already copied, so `PrepareReferences` has to run first.
    void PrepareAnimation() override { m_ShaderProperty = Shader::PropertyId(m_ShaderPropertyName); }

    std::shared_ptr<Material> m_TargetMaterial;
    std::string m_ShaderPropertyName;
    Color m_StartColor;
    Color m_EndColor;

private:
    // Replaces the inherited check, so the clip can play without an affected rectangle.
    std::string_view MissingReference() const override { return m_TargetMaterial ? "" : "material"; }
    void Progress(float progress) override;

    int m_ShaderProperty = 0;
};

/// Blends a colour of a shared material, and so of everything that uses it.
class MaterialColor : public UTATweenClip<MaterialColorBehaviour> {
public:
    static void Reflect(Type<MaterialColor>& type);

    std::shared_ptr<Material> m_TargetMaterial;
    std::string m_ShaderPropertyName;
    Color m_StartColor;
    Color m_EndColor;

private:
    void PrepareReferences(MaterialColorBehaviour& clone, const TimelineDirector& resolver) const override;
};

}  // namespace Orvane::UI::TimelineAnimations
