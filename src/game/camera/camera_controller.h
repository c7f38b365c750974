#pragma once

#include "engine/render/camera.h"
#include "game/tollan.h"

namespace Tollan {

/// The camera's rig. It sits on a pivot that eases towards a point or an object; the camera is the pivot's
/// child and slides along its arm.
class CameraController : public Component {
public:
    static void Reflect(Type<CameraController>& type);

    // `reset` clears the offsets and the orbit.
    void FocusOn(Vector3 point, float newDistance, bool reset);
    void FocusOn(const Ref<Transform>& followed, float newDistance, bool reset);
    // These go there at once, and clear the offsets and the orbit in any case.
    void FocusOnJumpTo(Vector3 point, float newDistance, bool reset);
    void FocusOnJumpTo(const Ref<Transform>& followed, float newDistance, bool reset);
    void JumpTo(Vector3 point);
    /// Puts the pivot at its goal. The camera's slide goes on.
    void Teleport();
    void Reset();

    void SetDistance(float newDistance);
    void ZoomOn(const Ref<Transform>& followed, float fov);
    void ResetFov() { targetFOV = originFieldOfView; }
    void SetCanRotate(bool value) { canRotate = value; }
    /// Looks from the side from which the crowd runs left to right.
    void PlaceCameraInGame() { rotationOffSet = {25.0f, -110.0f, 0.0f}; }
    void OnPartyEnd() { canRotate = true; }

    static inline ClassWide<Ref<CameraController>> instance;

    Ref<Camera> cam;
    Ref<Transform> target;  ///< Without one it follows `targetPosition`.
    Vector3 targetPosition;
    Vector3 positionOffSet;
    Vector3 rotationOffSet;  ///< Euler angles, on top of the target's rotation.
    float distance = 0.0f;
    float rotationSpeed = 0.0f;  ///< The orbit, in degrees a frame. A low one sweeps to and fro.
    bool canRotate = true;

    float lerpSpeed = 5.0f;
    float rotationLerSpeed = 1.0f;
    float fovLerpSpeed = 2.0f;
    float camLerpDuration = 4.0f;  ///< Seconds of a slide to a new distance.

    float lerpToLocalPos = 0.0f;  ///< The progress of that slide.
    float originFieldOfView = 0.0f;
    float targetFOV = 0.0f;

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    Vector3 GoalPosition() const;
    Quaternion GoalRotation() const;
    void KeepOrbitOnOpenSide();
    void SlideCamera(float share);
};

}  // namespace Tollan
