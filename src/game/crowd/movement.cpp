/*
 * Moves an object forward at an eased speed and turns it towards its target. MoveTo and Begin set
 * targetSpeed; Update eases currentSpeed towards it, takes a step, then steers, and arrival calls
 * Stop. Stopping is gradual: moving stays true until the speed has dropped, and then
 * onMovementStoped is raised. Freeze holds Update, and with it the end of a stop, until UnFreeze.
 */
#include "game/crowd/movement.h"

#include <utility>

namespace Tollan {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.25f;
constexpr float ARRIVAL_STRIDES = 0.6f;
constexpr float STANDING_SPEED = 0.1f;

}  // namespace

void Movement::Reflect(Type<Movement>& type) {
    type.Field("animator", &Movement::animator);
    type.Field("lerpSpeed", &Movement::lerpSpeed);
    type.Field("maxRunSpeed", &Movement::maxRunSpeed);
    type.State("currentSpeed", &Movement::currentSpeed);
    type.State("targetSpeed", &Movement::targetSpeed);
    type.State("moving", &Movement::moving);
    type.State("froze", &Movement::froze);
    type.State("followingTargetPosition", &Movement::followingTargetPosition);
    type.State("targetPosition", &Movement::targetPosition);
    type.State("followingTargetTransform", &Movement::followingTargetTransform);
    type.State("targetTransform", &Movement::targetTransform);
    // MoveTo is overloaded, so a lambda picks the form that takes a position, and the plus makes
    // it a plain function pointer.
    type.Method(
        "MoveTo",
        +[](Movement& movement, Vector3 position, float speed) { movement.MoveTo(position, speed); });
    type.Method("Begin", &Movement::Begin);
    type.Method("Stop", &Movement::Stop);
    type.Method("ResetTargets", &Movement::ResetTargets);
    type.Method("ResetIntentions", &Movement::ResetIntentions);
    type.Method("Freeze", &Movement::Freeze);
    type.Method("UnFreeze", &Movement::UnFreeze);
    type.Method("MoveForward", &Movement::MoveForward);
}

void Movement::MoveTo(Vector3 position, float speed) {
    ResetTargets();
    targetPosition = position;
    followingTargetPosition = true;
    SetOffUnlessUnderWay(speed);
}

void Movement::MoveTo(const Ref<Transform>& target, float speed) {
    ResetTargets();
    targetTransform = target;
    followingTargetTransform = true;
    SetOffUnlessUnderWay(speed);
}

void Movement::Begin(float speed) {
    targetSpeed = speed;
    // The start event comes only from a standstill; a call while still slowing down just sets the
    // new speed.
    if (!std::exchange(moving, true)) onMovementStart.Raise();
}

void Movement::Stop(bool instant) {
    ResetTargets();
    targetSpeed = 0.0f;
    // Even an instant stop leaves moving on until the next Update that is not frozen.
    if (instant) currentSpeed = 0.0f;
}

void Movement::ResetTargets() {
    followingTargetPosition = followingTargetTransform = false;
    targetPosition = {};
    targetTransform = {};
}

void Movement::ResetIntentions() {
    onMovementStart.Clear();
    onMovementStoped.Clear();
}

void Movement::MoveForward(float multiplier) {
    const float distance = currentSpeed * multiplier * Time::Delta();
    Transform& transform = GetTransform();
    if (distance != 0.0f) transform.SetPosition(transform.Position() + transform.Forward() * distance);
}

void Movement::Update() {
    if (froze) return;
    currentSpeed = Lerp(currentSpeed, targetSpeed, lerpSpeed * Time::Delta());
    // The easing alone never ends, and whatever is moved at all costs the physics a new pose.
    if (targetSpeed == 0.0f && std::abs(currentSpeed) < STANDING_SPEED * 0.1f) currentSpeed = 0.0f;
    MoveForward(1.0f);

    if (followingTargetPosition) SteerTo(targetPosition);
    if (followingTargetTransform && targetTransform) SteerTo(targetTransform->Position());

    if (moving && targetSpeed == 0.0f && currentSpeed < STANDING_SPEED) {
        // Cleared before the event, so a listener that calls Begin starts a new movement with its
        // own start event.
        moving = false;
        onMovementStoped.Raise();
    }
    if (animator) animator->SetFloat("Speed", currentSpeed / maxRunSpeed);
}

void Movement::SetOffUnlessUnderWay(float speed) {
    // Tests targetSpeed rather than moving, so one that is still braking sets off again.
    if (speed > 0.0f && targetSpeed == 0.0f) Begin(speed);
}

void Movement::SteerTo(Vector3 target) {
    const Vector3 way = target - GetTransform().Position();
    GetTransform().SetForward(way);
    // In long frames a fast runner would stride to and fro across a smaller mark for ever.
    const float stride = currentSpeed * Time::Delta();
    // The limit has to exceed half a stride: at speed 10 and 0.1 s a frame the stride is 1, and
    // from 0.5 short it would land 0.5 beyond, then turn back. The limit of 0.6 ends that.
    if (glm::length(way) < std::max(ARRIVAL_DISTANCE, stride * ARRIVAL_STRIDES)) Stop(false);
}

}  // namespace Tollan
