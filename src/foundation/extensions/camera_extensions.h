#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "foundation/orvane.h"

namespace Orvane::CameraExtensions {

// Both throw `ValueError` for a name that is no layer.
void AddCulling(Camera& camera, std::string_view layerName);
void RemoveCulling(Camera& camera, std::string_view layerName);

/// The screen point as a fraction of the camera's size in pixels.
Vector2 GetNormalizedScreenPosition(const Camera& camera, Vector3 worldPosition);

// Both hold for the camera's present aspect ratio.
void SetHorizontalFOV(Camera& camera, float degrees);
void SetHorizontalOrthographicSize(Camera& camera, float size);

/// The point under `screenPosition` on the plane that faces the camera at that distance.
Vector3 GetWorldPositionOnPlane(const Camera& camera, Vector2 screenPosition, float distanceFromCamera);

}  // namespace Orvane::CameraExtensions
