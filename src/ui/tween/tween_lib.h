#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/space.h"
#include "foundation/orvane.h"

namespace Engine {
class Camera;
class Graphic;
class Image;
class Material;
class SpriteRenderer;
}  // namespace Engine

/// Routines that drive one property along a curve, over the curve's own length. Start values are read when
/// the caller starts the routine.
namespace Orvane::Animation::TweenLib {

/// None stands for the straight line from 0 to 1 in one second.
using Curve = std::optional<AnimationCurve>;
using TweenAction = std::function<void(float clock)>;

enum class Axis { X, Y, Z };

/// Calls `action` with the clock once a frame, and last with the curve's exact length.
Routine Tween(TweenAction action, Curve curve = {}, float speed = 1.0f);

// These stop at their end values, even where the curve leaves 0..1.

Routine ChangeCameraFieldOfView(Ref<Camera> camera, float currentValue, float targetValue, Curve curve = {});
Routine ChangeCameraSize(Ref<Camera> camera, float currentValue, float targetValue, Curve curve = {});
Routine ChangeColor(Ref<Image> image, Color baseColor, Color targetColor, Curve curve = {});
Routine ChangeColor(Ref<SpriteRenderer> sprite, Color baseColor, Color targetColor, Curve curve = {});
Routine SetShaderFloat(std::shared_ptr<Material> m, int propertyID, float baseValue, float targetValue,
                       Curve curve = {});
Routine Scale(Ref<Transform> t, Vector3 initialScale, Vector3 targetScale, Curve curve = {});
Routine Resize(Ref<RectTransform> t, Vector2 size, Curve curve = {});
/// Turns evenly: the curve gives only the time that it takes.
Routine Rotate(Ref<Transform> t, Vector3 axis, float angle, Space relativeTo, Curve curve = {});
/// Reads the curve from time 0 to time 1, whatever its length.
Routine Rotate(Ref<Transform> t, Quaternion rotation, Space relativeTo, Curve curve = {});

// These follow the curve wherever it goes.

/// Sets the world rotation, whatever it was before.
Routine AbsoluteRotate(Ref<Transform> t, Vector3 axis, float angle = 360.0f, Curve curve = {});
Routine Scale(Ref<Transform> t, Curve curve = {});
Routine Scale(Ref<Transform> t, Vector3 baseScale, Curve curve = {});
Routine Scale(Ref<Transform> t, float baseScale, Axis axis, Curve curve = {});
Routine Translate(Ref<Transform> t, Vector3 translationVector, Curve curve = {}, Space space = Space::World);
Routine TranslateTo(Ref<Transform> t, Vector3 targetPosition, Curve curve = {}, Space space = Space::World,
                    float speed = 1.0f);
/// Follows a target that moves.
Routine TranslateTo(Ref<Transform> t, Ref<Transform> targetTransform, Curve curve = {});
Routine TranslateTo(Ref<RectTransform> t, Vector2 targetAnchoredPosition, Curve curve = {});
Routine SetUIAlpha(Ref<Graphic> g, Curve curve = {});
/// Adds a canvas group to an object that has none.
Routine SetUIAlpha(Ref<SceneObject> o, Curve curve = {});
Routine Fill(Ref<Image> i, Curve curve = {});

}  // namespace Orvane::Animation::TweenLib
