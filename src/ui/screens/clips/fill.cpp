/*
 * Reveals an image gradually by setting its fill amount. Starting a clip translates the method,
 * origin and direction into the image's own growth and arc, and reads the multiplier once; after
 * that, progress changes just the amount.
 */
#include "ui/screens/clips/fill.h"

#include "ui/screens/clips/uta_float_getter.h"

namespace Orvane::UI::TimelineAnimations {
namespace {

Image::Fill GrowthOf(FillMethod method, int origin, bool clockwise) {
    if (method == FillMethod::Horizontal) return origin == 0 ? Image::Fill::Right : Image::Fill::Left;
    if (method == FillMethod::Vertical) return origin == 0 ? Image::Fill::Up : Image::Fill::Down;
    // The radial methods share this; their origin goes into the arc instead.
    return clockwise ? Image::Fill::Clockwise : Image::Fill::Anticlockwise;
}

Image::Arc ArcOf(FillMethod method, int origin) {
    const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Keeps the two low bits, so any origin gives an index from 0 to 3: 5 becomes 1.
    const int place = origin & 3;
    const float inwards = 90.0f * static_cast<float>(place);
    // The quarter's middle points from its corner to the centre: origin 1, the top left, gives 90
    // + 45 = 135 degrees.
    if (method == FillMethod::Radial90) return {corners[place], inwards + 45.0f, 90.0f};
    // The pivot is the middle of a side: origin 1 averages (0, 1) and (0, 0) to (0, 0.5), the left
    // side, facing 90 degrees.
    if (method == FillMethod::Radial180)
        return {(corners[place] + corners[(place + 3) % 4]) / 2.0f, inwards, 180.0f};
    return {.middle = inwards};
}

}  // namespace

void FillBehaviour::PrepareAnimation() {
    if (m_AffectedTransform) m_TargetImage = m_AffectedTransform->GetComponent<Image>();
}

void FillBehaviour::Start() {
    SetActive(true);
    m_TargetImage->fill = GrowthOf(m_FillMethod, m_FillOrigin, m_Clockwise);
    m_TargetImage->fillArc = ArcOf(m_FillMethod, m_FillOrigin);
    m_FillMultiplier = UTAFloatGetter::MultiplierOf(*m_AffectedTransform);
}

void FillBehaviour::End() {
    if (m_TargetImage->FillAmount() == 0.0f) SetActive(false);
}

void Fill::Reflect(Type<Fill>& type) {
    type.Base<UTATweenClip>();
    type.Field("m_FillMethod", &Fill::m_FillMethod);
    type.Field("m_FillOrigin", &Fill::m_FillOrigin);
    type.Field("m_Clockwise", &Fill::m_Clockwise);
}

void Fill::PrepareReferences(FillBehaviour& clone, const TimelineDirector& resolver) const {
    UTATweenClip::PrepareReferences(clone, resolver);
    clone.m_FillMethod = m_FillMethod;
    clone.m_FillOrigin = m_FillOrigin;
    clone.m_Clockwise = m_Clockwise;
}

}  // namespace Orvane::UI::TimelineAnimations
