/*
 * Moves the camera in two layers: a pivot eases towards a goal position and rotation, and the
 * camera, its child, slides along its arm to a set distance. Most calls only set goals, which
 * Update approaches frame by frame; the jumping ones move the pivot at once. The goals come from
 * the followed target if there is one, otherwise from a fixed point, with the offsets applied. An
 * orbit is a steady change of the yaw offset.
 */
#include "game/camera/camera_controller.h"

#include "game/flow/game_manager.h"

namespace Tollan {
namespace {

// Nothing tall stands on the course's +x side. An orbit low enough for the traps' machinery to come between
// the camera and what it watches sweeps to and fro over that side rather than going round behind the traps.
constexpr float OPEN_SIDE_REACH = 60.0f;  ///< Degrees either way from straight out along +x.
// From this high above its target the camera looks down on the whole course, and may circle it.
constexpr float OVERVIEW_HEIGHT = 20.0f;

}  // namespace

void CameraController::Reflect(Type<CameraController>& type) {
    type.Field("cam", &CameraController::cam);
    type.Field("target", &CameraController::target);
    type.Field("targetPosition", &CameraController::targetPosition);
    type.Field("positionOffSet", &CameraController::positionOffSet);
    type.Field("rotationOffSet", &CameraController::rotationOffSet);
    type.Field("distance", &CameraController::distance);
    type.Field("rotationSpeed", &CameraController::rotationSpeed);
    type.Field("canRotate", &CameraController::canRotate);
    type.Field("lerpSpeed", &CameraController::lerpSpeed);
    type.Field("rotationLerSpeed", &CameraController::rotationLerSpeed);
    type.Field("fovLerpSpeed", &CameraController::fovLerpSpeed);
    type.Field("camLerpDuration", &CameraController::camLerpDuration);
    type.State("lerpToLocalPos", &CameraController::lerpToLocalPos);
    type.State("originFieldOfView", &CameraController::originFieldOfView);
    type.State("targetFOV", &CameraController::targetFOV);
    // FocusOn is overloaded, so a plain member pointer would be ambiguous. The lambda picks the
    // version that follows an object, and the plus turns it into a function pointer.
    type.Method(
        "FocusOn", +[](CameraController& rig, Ref<Transform> followed, float newDistance, bool reset) {
            rig.FocusOn(followed, newDistance, reset);
        });
    type.Method(
        "FocusOnJumpTo", +[](CameraController& rig, Ref<Transform> followed, float newDistance, bool reset) {
            rig.FocusOnJumpTo(followed, newDistance, reset);
        });
    type.Method("JumpTo", &CameraController::JumpTo);
    type.Method("Teleport", &CameraController::Teleport);
    type.Method("Reset", &CameraController::Reset);
    type.Method("SetDistance", &CameraController::SetDistance);
    type.Method("ZoomOn", &CameraController::ZoomOn);
    type.Method("ResetFov", &CameraController::ResetFov);
    type.Method("SetCanRotate", &CameraController::SetCanRotate);
    type.Method("PlaceCameraInGame", &CameraController::PlaceCameraInGame);
}

void CameraController::FocusOn(Vector3 point, float newDistance, bool reset) {
    target = {};
    targetPosition = point;
    SetDistance(newDistance);
    if (reset) Reset();
}

void CameraController::FocusOn(const Ref<Transform>& followed, float newDistance, bool reset) {
    FocusOn(Vector3(), newDistance, reset);
    // The call above clears `target`, so the new one must be set after it.
    target = followed;
}

void CameraController::FocusOnJumpTo(Vector3 point, float newDistance, bool /*reset*/) {
    // Sets the distance before JumpTo, which places the camera at that distance.
    FocusOn(point, newDistance, true);
    JumpTo(point);
}

void CameraController::FocusOnJumpTo(const Ref<Transform>& followed, float newDistance, bool /*reset*/) {
    // Turns the pivot to look against the followed object's forward direction. This is only a
    // start: Update then eases towards the goal rotation while `canRotate` holds.
    GetTransform().SetRotation(LookRotation(-followed->Forward()));
    FocusOn(followed, newDistance, true);
    JumpTo(followed->Position());
}

void CameraController::JumpTo(Vector3 point) {
    GetTransform().SetPosition(point);
    SlideCamera(1.0f);
}

void CameraController::Teleport() {
    GetTransform().SetPosition(GoalPosition());
    GetTransform().SetRotation(GoalRotation());
}

void CameraController::Reset() {
    rotationOffSet = positionOffSet = {};
    rotationSpeed = 0.0f;
}

void CameraController::SetDistance(float newDistance) {
    lerpToLocalPos = 0.0f;
    distance = newDistance;
}

void CameraController::ZoomOn(const Ref<Transform>& followed, float fov) {
    target = followed;
    targetPosition = {};
    targetFOV = fov;
}

void CameraController::Start() {
    GameManager::instance->onPlayPressed.Add(this, &CameraController::PlaceCameraInGame);
    GameManager::instance->onPartyEnd.Add(this, &CameraController::OnPartyEnd);
    rotationLerSpeed = 1.0f;
    // With the present angles as the offset, a pivot without a target has nowhere to turn at
    // first.
    rotationOffSet = GetTransform().EulerAngles();
    originFieldOfView = targetFOV = cam->fieldOfView;
}

void CameraController::Update() {
    const float seconds = Time::Delta();
    Transform& pivot = GetTransform();
    // Each frame covers a share of the way that is left, so the pivot slows as it nears: at 60
    // frames a second and a `lerpSpeed` of 5 the share is 1/12.
    pivot.SetPosition(Lerp(pivot.Position(), GoalPosition(), seconds * lerpSpeed));
    if (canRotate) pivot.SetRotation(Lerp(pivot.Rotation(), GoalRotation(), seconds * rotationLerSpeed));

    if (lerpToLocalPos < 1.0f) {
        lerpToLocalPos += seconds / camLerpDuration;
        // The growing share applies to what is left of the slide, so it compounds: shares of 0.1
        // and then 0.2 leave 0.9 * 0.8 = 0.72 of the way.
        SlideCamera(lerpToLocalPos);
    }
    cam->fieldOfView = Lerp(cam->fieldOfView, targetFOV, seconds * fovLerpSpeed);
    rotationOffSet.y += rotationSpeed;
    if (rotationSpeed != 0.0f) KeepOrbitOnOpenSide();
}

Vector3 CameraController::GoalPosition() const {
    return (target ? target->Position() : targetPosition) + positionOffSet;
}

Quaternion CameraController::GoalRotation() const {
    return target ? target->Rotation() * Euler(rotationOffSet) : Euler(rotationOffSet);
}

void CameraController::KeepOrbitOnOpenSide() {
    // Built from the goal rotation and the full distance, so it tells where the camera is heading,
    // not where the easing has brought it.
    const Vector3 arm = GoalRotation() * Normalized(cam->GetTransform().LocalPosition()) * distance;
    if (arm.y >= OVERVIEW_HEIGHT) return;
    // A growing yaw turns the arm from +z towards -z.
    const float fromOpenSide = std::atan2(arm.z, arm.x) * RADIANS_TO_DEGREES;
    // A positive speed lowers the angle, so a negative product means that the arm is moving
    // outwards. At 70 degrees a speed of -1 becomes 1, while a speed of 1 stays, so an arm beyond
    // the limit is not reversed again on its way back.
    if (std::abs(fromOpenSide) > OPEN_SIDE_REACH && fromOpenSide * rotationSpeed < 0.0f)
        rotationSpeed = -rotationSpeed;
}

// Changes the arm's length and keeps its direction, so the camera must not sit on the pivot
// itself, where the arm has none.
void CameraController::SlideCamera(float share) {
    const Vector3 arm = cam->GetTransform().LocalPosition();
    cam->GetTransform().SetLocalPosition(Lerp(arm, Normalized(arm) * distance, share));
}

}  // namespace Tollan
