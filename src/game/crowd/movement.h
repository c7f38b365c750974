#pragma once

#include "engine/animation/animator.h"
#include "game/tollan.h"

namespace Tollan {

/// Walks its object straight at a target, easing into and out of its speed.
class Movement : public Component {
public:
    static void Reflect(Type<Movement>& type);

    // One that is already heading somewhere takes the new target but keeps its speed.
    void MoveTo(Vector3 position, float speed);
    void MoveTo(const Ref<Transform>& target, float speed);
    /// Sets off straight ahead.
    void Begin(float speed);
    void Stop(bool instant);
    void ResetTargets();
    /// Forgets every listener.
    void ResetIntentions();
    void Freeze() { froze = true; }
    void UnFreeze() { froze = false; }
    bool IsMoving() const { return moving; }
    /// Takes this frame's step, times `multiplier`.
    void MoveForward(float multiplier);

    Ref<Animator> animator;  ///< Optional; gets "Speed".
    float lerpSpeed = 5.0f;
    float maxRunSpeed = 2.0f;  ///< The speed that a "Speed" of 1 stands for.

    float currentSpeed = 0.0f;
    float targetSpeed = 0.0f;
    bool froze = false;
    Event<> onMovementStart;
    Event<> onMovementStoped;

private:
    void Update() override;

    void SetOffUnlessUnderWay(float speed);
    void SteerTo(Vector3 target);

    bool moving = false;
    bool followingTargetPosition = false;
    Vector3 targetPosition;
    bool followingTargetTransform = false;
    Ref<Transform> targetTransform;
};

}  // namespace Tollan
