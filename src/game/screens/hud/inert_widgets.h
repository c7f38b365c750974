/*
 * Declares components that hold references and numbers for a scene but display nothing. Their
 * public actions have empty bodies, so whatever calls them has no effect.
 */
#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

// Settings that a scene may carry for widgets that show nothing in this game.

class CoinsIndicator : public Component {
public:
    static void Reflect(Type<CoinsIndicator>& type);

    void Show() {}
    void Hide() {}
    void Above() {}

    // No method in this class reads or changes these values.
    Ref<Animation> anim;
    Ref<Label> text;
    Ref<Label> gainCoinText;
    float lerp = 1.0f;
    float treshhold = 10.0f;
    float currentValue = 0.0f;
    float targetValue = 0.0f;
    bool shown = false;
};

// Although it draws nothing, it still publishes itself as `instance` on Awake and takes its own
// rectangle on Start.
class ResponsiveCoinParticles : public Component {
public:
    static void Reflect(Type<ResponsiveCoinParticles>& type);

    void UpdateResponsiveParticles() {}

    static inline ClassWide<Ref<ResponsiveCoinParticles>> instance;

    Ref<RectTransform> coinsLevelTransform;
    Ref<RectTransform> coinsOverallTransform;
    // Start overwrites this with the object's own rectangle.
    Ref<RectTransform> particleTransform;

private:
    void Awake() override { instance = this; }
    void Start() override { particleTransform = GetRect(); }
};

// Carries a label and never writes to it.
class ShowAdCooldown : public Component {
public:
    static void Reflect(Type<ShowAdCooldown>& type);

    Ref<Label> text;
};

}  // namespace Tollan
