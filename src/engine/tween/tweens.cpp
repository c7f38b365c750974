/*
 * Makes the general tween and those for transforms. All of them reach `Drive`, which creates,
 * launches and targets the task. Moves and scales interpolate from a start that is read when the
 * delay ends. Punches and shakes work out their offsets at the call and play them about the
 * starting value, so every pass repeats the same motion. `RotateBy` applies differences, whereas
 * the others write absolute values over whatever else changes the same property.
 */
#include "engine/tween/tweens.h"

#include "engine/core/random.h"

namespace Engine::Tweens {
namespace {

/// Offsets to swing through at an even pace, from zero and back to zero.
class Swings {
public:
    /// `offsetAt` is given the index of each swing, and how much of the whole is still to come.
    Swings(float seconds, int perSecond, FunctionRef<Vector3(int index, float left)> offsetAt) {
        constexpr int MAX_COUNT = 10'000;
        // At least two, so that one offset stands between the zeros at the ends. Half a second at
        // 10 a second gives 5 swings and 6 offsets, with `left` at 1, 0.8, 0.6 and 0.4.
        const int count = Clamp(TruncateToInt(seconds * static_cast<float>(perSecond)), 2, MAX_COUNT);
        offsets.resize(count + 1);
        for (int i = 0; i + 1 < count; ++i)
            offsets[i + 1] = offsetAt(i, 1.0f - static_cast<float>(i) / count);
    }

    Vector3 At(float progress) const {
        const float position = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // Halfway through 5 swings is position 2.5, between offsets 2 and 3. Progress 1 lands on
        // the last offset, which has no successor, so the index stops one short and the fraction
        // becomes 1.
        const std::size_t index = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
        return Lerp(offsets[index], offsets[index + 1], Eased(Ease::OutQuad, position - index));
    }

private:
    std::vector<Vector3> offsets;
};

Swings Jolts(float seconds, const Shake& shake) {
    // Only the axes that have any strength take part, so that a flat shake keeps its full reach.
    const Vector3 axes(glm::notEqual(shake.strength, Vector3()));
    // Carried from jolt to jolt: each one reverses it, turns it by a random angle and flattens it
    // onto the axes again. Capturing it by reference works because `Swings` calls the function
    // only while it is constructed.
    Vector3 direction = Normalized(Random::InsideUnitSphere() * axes);
    return Swings(seconds, shake.vibrato, [&](int, float left) {
        const float stray = Random::Range(-shake.randomness, shake.randomness);
        direction = Normalized(AngleAxis(stray, Normalized(Random::InsideUnitSphere())) * -direction * axes);
        return direction * shake.strength * (shake.fadeOut ? left : 1.0f);
    });
}

/// Swings a vector of the transform about the value that it starts with.
Tween Swing(const Ref<Transform>& transform, Vector3 (Transform::*get)() const,
            void (Transform::*set)(Vector3), float seconds, const Swings& swings) {
    const auto begin = [=] {
        // Each offset is added to the same `rest`, so no error builds up, and the last offset,
        // zero, restores it.
        return [=, rest = std::invoke(get, *transform)](float progress) {
            std::invoke(set, *transform, rest + swings.At(progress));
        };
    };
    // Each swing is eased already; the default ease on top would crowd them towards the start.
    return Drive(*transform, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

void Kill(const Ref<const Object>& target) {
    if (target) TweenTask::KillAll(*target);
}

// A sequence counts only if it was given this target itself.
bool IsTweening(const Object& target) {
    return TweenTask::AnyRunning(target);
}

Tween Drive(const Object& target, float seconds, std::function<TweenStep()> begin) {
    auto task = std::make_shared<ValueTask>(std::move(begin));
    // A negative length becomes zero, which shows the end value as soon as the delay is over.
    task->duration = std::max(0.0f, seconds);
    return Tween(std::move(task)).SetTarget(target);
}

Tween Move(const Ref<Transform>& transform, Vector3 to, float seconds) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween MoveAnchored(const Ref<RectTransform>& rect, Vector2 to, float seconds, bool snapping,
                   std::optional<Vector2> from) {
    // The start is kept unrounded, so snapping rounds only what is shown and does not add up over
    // the frames.
    return To(
        *rect, [=] { return from.value_or(rect->AnchoredPosition()); },
        [=](Vector2 position) { rect->SetAnchoredPosition(snapping ? glm::round(position) : position); }, to,
        seconds);
}

Tween MoveAnchored3D(const Ref<RectTransform>& rect, Vector3 to, float seconds) {
    return Property(rect, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, to,
                    seconds);
}

Tween Scale(const Ref<Transform>& transform, Vector3 to, float seconds) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Scale(const Ref<Transform>& transform, float to, float seconds) {
    return Scale(transform, Vector3(to), seconds);
}

Tween Rotate(const Ref<Transform>& transform, Vector3 degrees, float seconds) {
    return Drive(*transform, seconds, [=] {
        // From 350 to 10 degrees about one axis it turns by 20. A full 360 would not turn it at
        // all; that takes `RotateBy`.
        return [=, from = transform->Rotation(), to = Euler(degrees)](float progress) {
            transform->SetRotation(glm::normalize(glm::slerp(from, to, progress)));
        };
    });
}

Tween RotateBy(const Ref<Transform>& transform, Vector3 degrees, float seconds, Space space) {
    return Drive(*transform, seconds, [=] {
        return [=, turned = Quaternion()](float progress) mutable {
            // Each step takes out the last turn and puts in the new total, on the left for world
            // axes and on the right for local ones. Scaling the angles keeps whole turns: 720
            // degrees about one axis at progress 0.25 is 180.
            const Quaternion undo = glm::inverse(turned);
            turned = Euler(degrees * progress);
            if (space == Space::World) {
                transform->SetRotation(glm::normalize(turned * undo * transform->Rotation()));
            } else {
                transform->SetLocalRotation(glm::normalize(transform->LocalRotation() * undo * turned));
            }
        };
    });
}

Tween PunchScale(const Ref<Transform>& transform, Vector3 punch, float seconds, int vibrato,
                 float elasticity) {
    const Swings swings(seconds, vibrato, [&](int index, float left) {
        // With 4 swings and an elasticity of 0.5, the offsets are 1, -0.375 and 0.5 of the punch,
        // then zero.
        return punch * left * (index % 2 == 0 ? 1.0f : -Clamp01(elasticity));
    });
    return Swing(transform, &Transform::LocalScale, &Transform::SetLocalScale, seconds, swings);
}

Tween ShakePosition(const Ref<Transform>& transform, float seconds, const Shake& shake) {
    return Swing(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, seconds,
                 Jolts(seconds, shake));
}

Tween ShakeRotation(const Ref<Transform>& transform, float seconds, const Shake& shake) {
    // Jolts are added to the Euler angles one by one, not composed as rotations.
    return Swing(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, seconds,
                 Jolts(seconds, shake));
}

}  // namespace Engine::Tweens
