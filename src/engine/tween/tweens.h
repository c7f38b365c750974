#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"
#include "engine/scene/space.h"
#include "engine/tween/tween.h"

/// Makes tweens. Each has the transform or object that it is given as its target, and lasts `seconds`.
/// Those of colours, alpha and fill are in color_tweens.h.
namespace Engine::Tweens {

/// Kills every tween of this target, leaving each where it stands. Those inside a sequence go on.
void Kill(const Ref<const Object>& target);
/// Whether it has a tween that `Kill` would end.
bool IsTweening(const Object& target);

/// The general tween: `begin` is called when the delay ends, and the step that it gives, every frame from
/// then.
Tween Drive(const Object& target, float seconds, std::function<TweenStep()> begin);

/// Takes any value from what `get` gives when the delay ends to `to`.
template <class T, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, T to, float seconds) {
    return Drive(target, seconds, [=] {
        return [=, from = T(get())](float progress) {
            set(progress == 1.0f ? to : LerpUnclamped(from, to, progress));
        };
    });
}

/// The same for a property of the target, given by its two methods.
template <class Target, class Getter, class Setter, class T>
Tween Property(const Ref<Target>& target, Getter get, Setter set, T to, float seconds) {
    return To(
        *target, [=] { return std::invoke(get, *target); },
        [=](T value) { std::invoke(set, *target, value); }, to, seconds);
}

/// To a position in the world.
Tween Move(const Ref<Transform>& transform, Vector3 to, float seconds);
/// With `snapping` it keeps to whole units. `from` stands in for the position that it would start from.
Tween MoveAnchored(const Ref<RectTransform>& rect, Vector2 to, float seconds, bool snapping = false,
                   std::optional<Vector2> from = {});
/// The anchored position, with the local z.
Tween MoveAnchored3D(const Ref<RectTransform>& rect, Vector3 to, float seconds);

Tween Scale(const Ref<Transform>& transform, Vector3 to, float seconds);
Tween Scale(const Ref<Transform>& transform, float to, float seconds);

/// To these angles in the world, the shortest way round.
Tween Rotate(const Ref<Transform>& transform, Vector3 degrees, float seconds);
/// Turns it by these angles, on top of whatever else turns it meanwhile.
Tween RotateBy(const Ref<Transform>& transform, Vector3 degrees, float seconds, Space space);

/// Springs out by `punch` and settles back in `vibrato` swings a second. `elasticity`, from 0 to 1, is how
/// far it swings to the other side of its start.
Tween PunchScale(const Ref<Transform>& transform, Vector3 punch, float seconds, int vibrato = 10,
                 float elasticity = 1.0f);

/// Jolts to and fro about the local pose, and ends on it.
struct Shake {
    Vector3 strength{1.0f};    ///< The reach along each axis, in units or degrees.
    int vibrato = 10;          ///< Jolts a second.
    float randomness = 90.0f;  ///< Degrees by which a jolt may stray from straight back.
    bool fadeOut = true;
};
Tween ShakePosition(const Ref<Transform>& transform, float seconds, const Shake& shake);
Tween ShakeRotation(const Ref<Transform>& transform, float seconds, const Shake& shake);

}  // namespace Engine::Tweens
