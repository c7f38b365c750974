/*
 * Blends one colour property of a material as the clip runs. Nothing puts the old colour back at
 * the end, so the material keeps the last blend.
 */
#include "ui/screens/clips/material_color.h"

namespace Orvane::UI::TimelineAnimations {

void MaterialColorBehaviour::Progress(float progress) {
    m_TargetMaterial->SetColor(m_ShaderProperty, Lerp(m_StartColor, m_EndColor, progress));
}

void MaterialColor::Reflect(Type<MaterialColor>& type) {
    type.Base<UTATweenClip>();
    type.Field("m_TargetMaterial", &MaterialColor::m_TargetMaterial);
    type.Field("m_ShaderPropertyName", &MaterialColor::m_ShaderPropertyName);
    type.Field("m_StartColor", &MaterialColor::m_StartColor);
    type.Field("m_EndColor", &MaterialColor::m_EndColor);
}

void MaterialColor::PrepareReferences(MaterialColorBehaviour& clone, const TimelineDirector& resolver) const {
    UTATweenClip::PrepareReferences(clone, resolver);
    // Copies the pointer, not the material, so the behaviour writes to the clip's own material.
    clone.m_TargetMaterial = m_TargetMaterial;
    clone.m_ShaderPropertyName = m_ShaderPropertyName;
    clone.m_StartColor = m_StartColor;
    clone.m_EndColor = m_EndColor;
}

}  // namespace Orvane::UI::TimelineAnimations
