#include "engine/render/drawing/view_uniforms.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/drawing/viewpoint.h"
#include "engine/render/lighting.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float SHADOW_FADE_START = 0.85f;  ///< As a share of the shadow distance.
constexpr float CASTER_REACH = 40.0f;  ///< How far towards the sun, beyond the view, shadows may come from.
const Vector3 DEFAULT_SUN_ANGLES(50.0f, -30.0f, 0.0f);

/// The plane whose distance from a point grows from 0 to 1 between two distances along a ray.
Vector4 Ramp(const Ray& ray, float from, float to) {
    const float span = from == to ? 0.001f : to - from;
    return Vector4(ray.direction, -glm::dot(ray.PointAt(from), ray.direction)) / span;
}

Ray SightOf(const Camera& camera) {
    return {camera.GetTransform().Position(), camera.GetTransform().Forward()};
}

/// Round the camera's view up to `distance`, in the space that `rotation` turns the world into.
Bounds BoundsOfView(const Camera& camera, Quaternion rotation, float distance) {
    const Vector3 start = rotation * camera.ViewportToWorldPoint({0.5f, 0.5f, camera.nearClip});
    Bounds bounds{start, start};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 inViewport(corner & 1, corner >> 1 & 1, corner & 4 ? distance : camera.nearClip);
        bounds.Include(rotation * camera.ViewportToWorldPoint(inViewport));
    }
    return bounds;
}

}  // namespace

ShadowFit::ShadowFit(const Camera& camera, Quaternion sunRotation, float distance)
    : fade(Ramp(SightOf(camera), distance * SHADOW_FADE_START, distance)) {
    const Quaternion toSunSpace = glm::conjugate(sunRotation);
    const Bounds view = BoundsOfView(camera, toSunSpace, distance);

    // The map grows in steps and moves by whole texels, so that shadows keep still while the camera moves.
    const float step = distance / 8.0f;
    const Vector2 size = glm::ceil(Vector2(view.Size()) / step + 0.1f) * step;
    const Vector2 texel = size / static_cast<float>(MAP_SIZE);
    const Vector2 min = glm::floor((Vector2(view.Center()) - size * 0.5f) / texel) * texel, max = min + size;

    viewProjection =
        glm::orthoLH_NO(min.x, max.x, min.y, max.y, view.min.z - CASTER_REACH, view.max.z + step) *
        glm::mat4_cast(toSunSpace);
    texelSize = std::max(texel.x, texel.y);
}

ViewUniforms::ViewUniforms(Rect area)
    : viewport(area), viewProjection(glm::ortho(area.x, area.Max().x, area.y, area.Max().y)) {
    viewProjection[2].z = 0.0f;
}

ViewUniforms::ViewUniforms(const Camera& camera)
    : viewport(camera.PixelRect()),
      viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      eye(camera.GetTransform().Position()) {
    const Ref<Sun> sun = Sun::Current();
    const Quaternion sunRotation = sun ? sun->GetTransform().Rotation() : Euler(DEFAULT_SUN_ANGLES);
    toSun = sunRotation * -Axis::FORWARD;
    sunColor = sun ? sun->color : Sun::DEFAULT_COLOR;
    if (sun && sun->shadowDistance > 0.0f) {
        shadow.emplace(camera, sunRotation, std::min(sun->shadowDistance, camera.farClip));
    }

    const Atmosphere clearAir;
    const Ref<Atmosphere> found = Atmosphere::Find();
    const Atmosphere& air = found ? *found : clearAir;
    ambientSky = air.ambientSky;
    ambientGround = air.ambientGround;
    fogColor = air.fogColor;
    if (air.fog) distanceFog = Ramp(SightOf(camera), air.fogStart, air.fogEnd);
    if (air.heightFog) heightFog = Ramp({{}, Axis::UP}, air.heightFogTop, air.heightFogBottom);

    sky.fill(camera.backgroundColor);
    if (camera.clear == ClearMode::Sky) skybox = air.skybox;
    if (skybox)
        sky = {skybox->GetColor("_SkyColor1"), skybox->GetColor("_SkyColor2"),
               skybox->GetColor("_SkyColor3")};
}

bool ViewUniforms::IsFoggy(const Bounds& bounds) const {
    return ReachBeyond(distanceFog, bounds) > 0.0f || ReachBeyond(heightFog, bounds) > 0.0f;
}

}  // namespace Engine
