/*
 * Stretches an image from the touch point to the finger and lets it shrink once released. Pointer
 * events set the height and the angle, while the frame update places the image and passes its
 * proportions to the material. The width is the resting height, so the height beyond it is the
 * length of the pull.
 */
#include "input/joysticks/stretchable_joystick.h"

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace Orvane::Controls {
namespace {

constexpr std::string_view RATIO = "_Ratio";
constexpr std::string_view UNSTRETCHED_AREA = "_UnstretchedArea";
constexpr float RELAX_RATE = 10.0f;    ///< Per second.
constexpr float HIDING_LENGTH = 5.0f;  ///< Units of stretch left when the image disappears.

}  // namespace

void StretchableJoystick::Reflect(Type<StretchableJoystick>& type) {
    type.Base<JoystickArea>();
    type.State("Height", &StretchableJoystick::Height, &StretchableJoystick::SetHeight);
    type.Method("ForceHide", &StretchableJoystick::ForceHide);
}

void StretchableJoystick::AnchorOnScreen(Vector2 pixelPosition) {
    m_AnchorPosition = ToAnchored(pixelPosition);
    m_IsDragging = true;
    m_Image->SetEnabled(true);
    StretchTo(pixelPosition);
}

void StretchableJoystick::StretchTo(Vector2 pixelPosition) {
    const Vector2 pull = ToAnchored(pixelPosition) - m_AnchorPosition;
    // A pull of 30 on an image 100 wide makes it 130 high.
    SetHeight(glm::length(pull) + Width());
    m_Direction = Normalized(pull);
    // An unrotated image points up, hence the swapped arguments: a pull of (1, 0) gives -90
    // degrees, a clockwise turn to the right.
    m_Joystick->SetEulerAngles({0.0f, 0.0f, std::atan2(-pull.x, pull.y) * RADIANS_TO_DEGREES});
}

void StretchableJoystick::ForceHide() {
    Release();
    m_Image->SetEnabled(false);
}

void StretchableJoystick::Awake() {
    JoystickArea::Awake();
    m_Image = m_Joystick->GetComponent<Image>();
    if (!m_Image->material) throw std::invalid_argument("The joystick's image has no material");
    // A copy of its own, since the ratio written on each update would otherwise show on other
    // users of the material.
    m_Material = m_Image->material = m_Image->material->Copy();
    m_UnstretchedRatio = m_Material->GetFloat(UNSTRETCHED_AREA);
}

void StretchableJoystick::OnDisable() {
    // Disabled, it neither hears of the release nor shrinks.
    if (m_Image) ForceHide();
}

void StretchableJoystick::Update() {
    if (!m_Material) return;
    if (m_IsDragging) {
        // Moves the pivot back along the image's own axis: width 100 and ratio 0.5 put it 50 units
        // behind the touch point.
        m_Joystick->SetAnchoredPosition(m_AnchorPosition -
                                        Vector2(m_Joystick->Up()) * Width() * m_UnstretchedRatio);
    } else {
        Relax();
    }
    m_Material->SetFloat(RATIO, Height() / Width());
}

Vector2 StretchableJoystick::ToAnchored(Vector2 pixelPosition) const {
    return (pixelPosition - Anchor()) / Vector2(m_Joystick->WorldScale());
}

void StretchableJoystick::Relax() {
    if (!m_Image->Enabled()) return;
    // A frame of 0.02 s closes a fifth of the gap, from 150 to 140 at width 100. The steps keep
    // getting smaller, so the image is hidden near its width instead of exactly at it.
    SetHeight(Lerp(Height(), Width(), Time::Delta() * RELAX_RATE));
    if (Height() - Width() <= HIDING_LENGTH) m_Image->SetEnabled(false);
}

}  // namespace Orvane::Controls
