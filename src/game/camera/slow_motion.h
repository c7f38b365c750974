#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Slows time for a while, and then eases it back.
class SlowMotion : public Component {
public:
    static void Reflect(Type<SlowMotion>& type);

    /// `duration` is in real seconds.
    void Trigger(float scale, float duration);

    static inline ClassWide<Ref<SlowMotion>> instance;

    float timeScale = 1.0f;  ///< What it eases back to.
    float lerpSpeed = 1.0f;

private:
    void Awake() override { instance = this; }
    void Update() override;

    float lerpTimer = 0.0f;
    bool activated = false;
    bool lerping = false;
};

}  // namespace Tollan
