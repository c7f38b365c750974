#pragma once

#include <memory>

#include "input/joysticks/joystick_area.h"

namespace Engine {
class Image;
class Material;
}  // namespace Engine

namespace Orvane::Controls {

/// An image that stretches from the touch point to the finger, and shrinks away when let go. Its pivot is the
/// middle of its bottom edge, and its material has the floats "_Ratio" and "_UnstretchedArea".
class StretchableJoystick final : public JoystickArea {
public:
    static void Reflect(Type<StretchableJoystick>& type);

    Vector2 NormalizedDirection() const override { return m_IsDragging ? m_Direction : Vector2(); }

    float Width() const { return m_Joystick->Size().x; }
    float Height() const { return m_Joystick->Size().y; }
    void SetHeight(float height) { m_Joystick->SetSize({Width(), height}); }

    void AnchorOnScreen(Vector2 pixelPosition);
    void StretchTo(Vector2 pixelPosition);
    void Release() { m_IsDragging = false; }
    void ForceHide();

    void OnPointerDown(const PointerEvent& event) override { AnchorOnScreen(event.position); }
    void OnDrag(const PointerEvent& event) override { StretchTo(event.position); }
    void OnPointerUp(const PointerEvent&) override { Release(); }

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    /// A screen position as an anchored position of the image.
    Vector2 ToAnchored(Vector2 pixelPosition) const;
    void Relax();

    Ref<Image> m_Image;
    std::shared_ptr<Material> m_Material;
    float m_UnstretchedRatio = 0.0f;  ///< How much of the image, in widths, lies behind the touch point.
    Vector2 m_Direction;
};

}  // namespace Orvane::Controls
