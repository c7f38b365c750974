#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/active_list.h"
#include "engine/physics/limits.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A position and a rotation, without scale.
struct RigidPose {
    static RigidPose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

    /// The pose that `local` has when it is given relative to this one.
    RigidPose operator*(const RigidPose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    RigidPose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }

    bool IsUsable() const { return IsWithinReach(position) && std::isfinite(glm::dot(rotation, rotation)); }
    /// Whether the two differ by no more than rounding.
    bool IsCloseTo(const RigidPose& other) const;
    bool operator==(const RigidPose&) const = default;

    Vector3 position;
    Quaternion rotation;
};

/// Stands between a simulated body and its transform: shows the body's last step there, undoes the motion of
/// ancestors, and turns what scripts do to the transform into a move of the body.
class BodyPose {
public:
    /// Takes in what scripts have done to the transforms of all simulated bodies.
    static void AbsorbAll();
    /// Sets those transforms to `fraction` of the way through the last step.
    static void ShowAll(float fraction);

    explicit BodyPose(Transform& transform);

    /// Where the body is in the simulation.
    const RigidPose& Current() const { return current; }
    /// Records the outcome of a step.
    void Advance(const RigidPose& next) { previous = std::exchange(current, next); }

    // Each tells of its change once.
    bool TakeMove() { return std::exchange(wasMoved, false); }
    bool TakeRescale() { return std::exchange(wasRescaled, false); }

    /// To be called when the transform has a new ancestor.
    void Reorder();

private:
    static void SortParentsFirst();

    void Absorb();
    void Show(float fraction);
    void ShiftToTransform();
    void NoteVersions();

    Transform& transform;
    ActiveList<BodyPose>::Seat seat;
    RigidPose previous;
    RigidPose current;
    RigidPose shown;
    Vector3 scale;
    std::uint32_t localVersion = 0;
    std::uint32_t worldVersion = 0;
    bool isCarried = false;  ///< Whether another simulated body is above it.
    bool isRescaling = false;
    bool wasMoved = false;
    bool wasRescaled = false;
};

}  // namespace Engine
