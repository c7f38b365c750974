/*
 * Adjusts a camera's layer mask and lens, and converts between screen and world points. The
 * horizontal setters store a vertical value worked out from the current aspect, so call them again
 * when it changes.
 */
#include "foundation/extensions/camera_extensions.h"

#include "engine/scene/layers.h"

namespace Orvane::CameraExtensions {

void AddCulling(Camera& camera, std::string_view layerName) {
    camera.cullingMask.bits |= 1u << Layers::Get(layerName);
}

void RemoveCulling(Camera& camera, std::string_view layerName) {
    camera.cullingMask.bits &= ~(1u << Layers::Get(layerName));
}

Vector2 GetNormalizedScreenPosition(const Camera& camera, Vector3 worldPosition) {
    return Vector2(camera.WorldToScreenPoint(worldPosition)) / camera.PixelRect().Size();
}

void SetHorizontalFOV(Camera& camera, float degrees) {
    // For 90 degrees at aspect 2, the half width is 1 and the half height 0.5, which gives about
    // 53.1 degrees.
    const float halfWidth = std::tan(degrees * DEGREES_TO_RADIANS / 2.0f);
    camera.fieldOfView = 2.0f * std::atan(halfWidth / camera.Aspect()) * RADIANS_TO_DEGREES;
}

void SetHorizontalOrthographicSize(Camera& camera, float size) {
    camera.orthographicSize = size / camera.Aspect();
}

Vector3 GetWorldPositionOnPlane(const Camera& camera, Vector2 screenPosition, float distanceFromCamera) {
    const Ray ray = camera.ScreenPointToRay(screenPosition);
    const Vector3 forward = camera.GetTransform().Forward();
    const float approach = glm::dot(ray.direction, forward);
    // A ray parallel to the plane never meets it, and the division below would fail.
    if (approach == 0.0f) return ray.origin;
    // The ray may start ahead of the camera, so that stretch is taken off.
    const float covered = glm::dot(ray.origin - camera.GetTransform().Position(), forward);
    return ray.PointAt((distanceFromCamera - covered) / approach);
}

}  // namespace Orvane::CameraExtensions
