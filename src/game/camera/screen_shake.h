#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Jolts a transform at random, less and less. It never takes a jolt back, so it suits one that eases home by
/// itself.
class ScreenShake : public Component {
public:
    static void Reflect(Type<ScreenShake>& type);

    /// Replaces the shake under way.
    void Shake(float newIntensity, float seconds);
    void SetCamera(const Ref<Transform>& shaken) { cameraTransform = shaken; }

    static inline ClassWide<Ref<ScreenShake>> instance;

    Ref<Transform> cameraTransform;
    float intensity = 0.7f;
    float duration = 0.0f;
    float timer = 0.0f;   ///< Seconds left.
    Vector3 shakeOffset;  ///< The last jolt.

private:
    void Awake() override { instance = this; }
    void Update() override;
};

}  // namespace Tollan
