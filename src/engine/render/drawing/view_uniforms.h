#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace Engine {

class Camera;
class Material;

/// Where the sun's shadow map lies for one camera.
struct ShadowFit {
    static constexpr int MAP_SIZE = 1024;

    /// Covers what the camera sees up to `distance`.
    ShadowFit(const Camera& camera, Quaternion sunRotation, float distance);

    Matrix4 viewProjection;
    Vector4 fade;     ///< A plane whose distance from a point is how far its shadow has faded.
    float texelSize;  ///< In the world.
};

/// What all that is drawn in one pass has in common.
struct ViewUniforms {
    /// With positions in pixels of `area`.
    explicit ViewUniforms(Rect area);
    /// With the scene's light and fog.
    explicit ViewUniforms(const Camera& camera);

    bool IsFoggy(const Bounds& bounds) const;

    Rect viewport;
    Matrix4 viewProjection;
    Vector3 eye;

    Vector3 toSun;
    Color sunColor = Colors::BLACK;
    Color ambientSky;
    Color ambientGround;
    std::optional<ShadowFit> shadow;

    std::shared_ptr<Material> skybox;  ///< Null unless the camera shows it.
    std::array<Color, 3> sky;          ///< From top to bottom.
    Color fogColor;
    Vector4 distanceFog;  ///< Planes whose distance from a point is its share of fog.
    Vector4 heightFog;
};

}  // namespace Engine
