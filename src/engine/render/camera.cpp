/*
 * Lists the enabled cameras by depth and converts points between the world, the viewport and the
 * screen. Viewport coordinates run from 0 to 1 across PixelRect, and z is the distance ahead of
 * the camera in both viewport and screen points. The screen conversions scale to or from the
 * viewport ones, which rest on ViewMatrix and ProjectionMatrix.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/class_wide.h"
#include "engine/device/screen.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

ClassWide<ActiveList<Camera>> enabledCameras;

}  // namespace

void Camera::Reflect(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("minAspect", &Camera::minAspect);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("viewport", &Camera::viewport);
    type.Field("depth", &Camera::depth);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("clear", &Camera::clear);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("targetTexture", &Camera::targetTexture);
    type.State("aspect", &Camera::Aspect);
}

// The first tagged camera by depth wins, even one with a target texture. Failing that, it is the
// first that has no target texture, or null.
Ref<Camera> Camera::Main() {
    Ref<Camera> fallback;
    for (const Ref<Camera>& camera : All()) {
        if (camera->GetObject().tag == "MainCamera") return camera;
        if (!fallback && !camera->targetTexture) fallback = camera;
    }
    return fallback;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras;
    enabledCameras->ForEach([&](Camera& camera) { cameras.emplace_back(camera); });
    // Stable, so cameras of equal depth keep the order of the active list.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? Vector2(targetTexture->Size()) : Screen::Size();
    // Rounds the corners and not the size, so two viewports that meet at 0.5 share one pixel edge,
    // without gap or overlap.
    return Rect::FromCorners(glm::round(viewport.Min() * size), glm::round(viewport.Max() * size));
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    // An empty rectangle counts as square, which spares ProjectionMatrix a division by zero.
    return rect.width > 0.0f && rect.height > 0.0f ? rect.width / rect.height : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    Matrix4 view = glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
    // So far view is a pure rotation, so this turns the negated position into the camera's axes.
    view[3] = view * Vector4(-GetTransform().Position(), 1.0f);
    // The camera looks along +z, but the right-handed projections expect what is ahead at negative
    // z.
    for (int column = 0; column < 4; ++column) view[column].z *= -1.0f;
    return view;
}

Matrix4 Camera::ProjectionMatrix() const {
    if (ownProjection) return *ownProjection;
    // Below minAspect the view grows in height to keep its width. With minAspect 1.5 and aspect 1
    // the factor is 1.5; from minAspect upwards it is 1.
    const float widening = std::max(minAspect / Aspect(), 1.0f);
    if (!orthographic) {
        // The factor scales the tangent, not the angle: 90 degrees widened by 1.5 become about
        // 112.6.
        const float halfAngle = std::atan(std::tan(fieldOfView * DEGREES_TO_RADIANS / 2.0f) * widening);
        return glm::perspectiveRH_NO(halfAngle * 2.0f, Aspect(), nearClip, farClip);
    }
    const Vector2 half = Vector2(Aspect(), 1.0f) * orthographicSize * widening;
    return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 inViewport = WorldToViewportPoint(point);
    const Rect rect = PixelRect();
    return {rect.Min() + Vector2(inViewport) * rect.Size(), inViewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Rect rect = PixelRect();
    // The lower bound of one pixel avoids dividing by an empty rectangle.
    return ViewportToWorldPoint(
        {(Vector2(point) - rect.Min()) / glm::max(rect.Size(), Vector2(1.0f)), point.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector4 inView = ViewMatrix() * Vector4(point, 1.0f);
    const Vector4 clip = ProjectionMatrix() * inView;
    // A point in the plane of a perspective camera has w 0 and gets (0, 0). Negating z undoes the
    // flip, so points ahead have positive z.
    return {clip.w == 0.0f ? Vector2() : Vector2(clip) / clip.w * 0.5f + 0.5f, -inView.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // At a known distance, the projection is a scale and a shift along each axis of the view.
    const Matrix4 projection = ProjectionMatrix();
    // Projects the point straight ahead at this distance, giving the shift and the w to undo. For
    // 90 degrees, aspect 1 and the viewport point (1, 0.5) at distance 10, w is 10, clip is (10,
    // 0) and the result lies 10 aside and 10 ahead.
    const Vector4 axis = projection * Vector4(0.0f, 0.0f, -point.z, 1.0f);
    const Vector2 clip = (Vector2(point) * 2.0f - 1.0f) * axis.w;
    const Vector2 aside = (clip - Vector2(axis)) / Vector2(projection[0][0], projection[1][1]);
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(aside, point.z);
}

// Two points under the same pixel give the direction, which also suits orthographic cameras, whose
// rays run parallel from different origins.
Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

void Camera::OnEnable() {
    seat.Join(enabledCameras.Get(), *this);
}

}  // namespace Engine
