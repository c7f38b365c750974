#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Engine {

/// The one light, shining along its z axis. A scene without one has a default sun that casts no shadows.
class Sun : public Component {
public:
    static void Reflect(Type<Sun>& type);
    /// The one enabled last.
    static Ref<Sun> Current();

    static constexpr Color DEFAULT_COLOR{0.36f, 0.33f, 0.20f};

    Color color = DEFAULT_COLOR;   ///< Added to the ambient light on what faces it.
    float shadowDistance = 45.0f;  ///< Shadows fade out this far from the camera. Nearer is sharper.

private:
    void OnEnable() override;
    void OnDisable() override { seat.Leave(); }

    ActiveList<Sun>::Seat seat;
};

/// The scene's sky, ambient light and fog.
class Atmosphere : public Component {
public:
    static void Reflect(Type<Atmosphere>& type);
    /// The one enabled last. A scene without one gets one with the defaults.
    static Atmosphere& Current();
    /// As `Current`, but leaves the scene as it is.
    static Ref<Atmosphere> Find();

    std::shared_ptr<Material> skybox;
    Color ambientSky{0.71f, 0.73f, 0.84f};  ///< The light on what faces up.
    Color ambientGround{0.58f, 0.55f, 0.68f};

    bool fog = false;
    Color fogColor;
    float fogStart = 40.0f;  ///< Distances ahead of the camera.
    float fogEnd = 120.0f;

    /// Between these two heights, things dissolve into the sky behind them.
    bool heightFog = false;
    float heightFogTop = -1.0f;
    float heightFogBottom = -10.0f;

private:
    void OnEnable() override;
    void OnDisable() override { seat.Leave(); }

    ActiveList<Atmosphere>::Seat seat;
};

}  // namespace Engine
