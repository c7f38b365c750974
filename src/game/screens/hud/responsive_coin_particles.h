#pragma once

#include "engine/scene/rect_transform.h"
#include "game/tollan.h"

namespace Tollan {

/// Says between which two counters coins would fly. It shows nothing in this game.
class ResponsiveCoinParticles : public Component {
public:
    static void Reflect(Type<ResponsiveCoinParticles>& type);

    void UpdateResponsiveParticles() {}

    static inline ClassWide<Ref<ResponsiveCoinParticles>> instance;

    Ref<RectTransform> coinsLevelTransform;
    Ref<RectTransform> coinsOverallTransform;
    Ref<RectTransform> particleTransform;

private:
    void Awake() override { instance = this; }
    void Start() override { particleTransform = GetRect(); }
};

}  // namespace Tollan
