/*
 * Keeps the simulated pose of each body and its transform in step, in both directions. `Absorb`
 * detects foreign changes by comparing the transform's version numbers with those noted at the
 * last write, and shifts the poses by the difference. `Show` writes a blend of the last two
 * simulated poses back and notes the versions anew. The shared list is put in order, parents
 * first, only when `ShowAll` finds it marked as unsorted.
 */
#include "engine/physics/body_pose.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/class_wide.h"

namespace Engine {
namespace {

// Serves as a distance and as the sine of half an angle, so for rotations it allows about 4e-5
// radians.
constexpr float ROUNDING = 2e-5f;

struct Poses {
    ActiveList<BodyPose> list;
    bool isSorted = true;
};

ClassWide<Poses> poses;

/// Unlike the world scale, this stays the same while a body turns below a stretched parent.
Vector3 ProductOfScales(Transform& transform) {
    Vector3 product{1.0f};
    for (Transform* link = &transform; link; link = link->Parent().Get()) product *= link->LocalScale();
    return product;
}

}  // namespace

bool RigidPose::IsCloseTo(const RigidPose& other) const {
    // The length of the vector part is the same for a quaternion and its negative, which stand for
    // the same rotation.
    const Quaternion turn = other.rotation * glm::conjugate(rotation);
    return glm::distance(position, other.position) < ROUNDING &&
           glm::length(Vector3(turn.x, turn.y, turn.z)) < ROUNDING;
}

void BodyPose::AbsorbAll() {
    poses->list.ForEach([](BodyPose& pose) { pose.Absorb(); });
}

void BodyPose::ShowAll(float fraction) {
    // Moving a parent drags its children along, so each child has to be written after its parents.
    if (!std::exchange(poses->isSorted, true)) SortParentsFirst();
    poses->list.ForEach([&](BodyPose& pose) { pose.Show(fraction); });
}

void BodyPose::SortParentsFirst() {
    std::unordered_set<const Transform*> simulated;
    poses->list.ForEach([&](BodyPose& pose) { simulated.insert(&pose.transform); });

    std::vector<std::pair<int, BodyPose*>> byDepth;
    poses->list.ForEach([&](BodyPose& pose) {
        int carriers = 0;
        // Counts only the simulated ancestors. A body below a plain node below another body gets
        // 1, and a body always counts at least one more than any body above it.
        for (Transform* link = &pose.transform; (link = link->Parent().Get());) {
            carriers += simulated.contains(link);
        }
        pose.isCarried = carriers > 0;
        pose.seat.Leave();
        byDepth.emplace_back(carriers, &pose);
    });
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [depth, pose] : byDepth) pose->seat.Join(poses->list, *pose);
}

BodyPose::BodyPose(Transform& transform) : transform(transform), scale(ProductOfScales(transform)) {
    previous = current = shown = RigidPose::Of(transform);
    NoteVersions();
    seat.Join(poses->list, *this);
    Reorder();
}

void BodyPose::Reorder() {
    poses->isSorted = false;
}

void BodyPose::Absorb() {
    // If only an ancestor moved, the local version is unchanged and the poses stay. `Show` then
    // sees the new world version and puts the transform back.
    if (transform.WorldVersion() == worldVersion) return;
    const Vector3 newScale = ProductOfScales(transform);
    // A scale out of reach is ignored, and the last good one stays.
    if (newScale != scale && IsWithinReach(newScale)) {
        scale = newScale;
        isRescaling = true;
    }
    if (transform.LocalVersion() != localVersion) ShiftToTransform();
}

void BodyPose::Show(float fraction) {
    RigidPose pose = current;
    if (fraction < 1.0f && previous != current) {
        pose = {Lerp(previous.position, current.position, fraction),
                Lerp(previous.rotation, current.rotation, fraction)};
    }
    if (pose == shown && transform.WorldVersion() == worldVersion) return;
    shown = pose;
    if (std::exchange(isRescaling, false)) {
        wasRescaled = true;
        // A limb keeps its place in the rescaled figure, or its joint would snap it there.
        if (isCarried) ShiftToTransform();
    }
    transform.SetPosition(shown.position);
    transform.SetRotation(shown.rotation);
    // Noted after the writes, or the next `Absorb` would take them for a script's.
    NoteVersions();
}

// A script reads the shown pose, which trails the simulation. Applying the difference loses none of the step.
void BodyPose::ShiftToTransform() {
    // Noted even if the pose is then rejected, so that the same change is not examined again.
    localVersion = transform.LocalVersion();
    const RigidPose wanted = RigidPose::Of(transform);
    if (!wanted.IsUsable() || wanted.IsCloseTo(shown)) return;
    // Example: previous x is 0, current 4 and shown 1. A script sets 11, so previous becomes 10
    // and current 14, and the step's motion of 4 survives.
    for (RigidPose* pose : {&previous, &current}) {
        pose->position = wanted.position + (pose->position - shown.position);
        pose->rotation = glm::normalize(wanted.rotation * glm::conjugate(shown.rotation) * pose->rotation);
    }
    shown = wanted;
    wasMoved = true;
}

void BodyPose::NoteVersions() {
    localVersion = transform.LocalVersion();
    worldVersion = transform.WorldVersion();
}

}  // namespace Engine
