#pragma once

#include <optional>

#include "engine/animation/animation_curve.h"
#include "foundation/orvane.h"

namespace Engine {
class Camera;
}

namespace Orvane::UI::Widgets {

/// Shakes its object or, on a camera, just the view.
class Shaker : public Component {
public:
    static void Reflect(Type<Shaker>& type);

    /// What is left out comes from the fields. Unless it is additive, it ends the shakes that are running.
    void Shake(std::optional<float> duration = {}, std::optional<float> strength = {},
               std::optional<AnimationCurve> strengthCurve = {}, std::optional<bool> additiveShakes = {});
    void SimpleShake() { Shake(); }
    /// Undoes the displacement.
    void ResetPosition();

    /// Shifts the view by that much of the near plane, without moving the camera.
    static void OffsetCameraObliqueness(Camera& camera, float xOffset, float yOffset);

    float m_Strength = 50.0f;
    float m_Duration = 0.5f;
    AnimationCurve m_StrengthCurve = AnimationCurve::Linear(0, 1, 1, 0);
    bool m_AdditiveShakes = false;
    bool m_UseProjectionMatrix = true;

private:
    static constexpr float CAMERA_TRANSLATION_DAMPING_FACTOR = 0.0002f;

    void Awake() override;
    void OnDisable() override { StopShaking(); }
    void LateUpdate() override;

    Routine RunShake(float duration, float strength, AnimationCurve strengthCurve);
    void StopShaking();
    bool ShakesView() const { return m_Camera && m_UseProjectionMatrix; }

    Ref<Camera> m_Camera;
    Vector3 m_CurrentShakeTranslation;   ///< Gathered this frame.
    Vector3 m_PreviousShakeTranslation;  ///< Applied last.
    int m_ShakesInProgress = 0;
};

}  // namespace Orvane::UI::Widgets
