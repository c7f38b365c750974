/*
 * Each frame, moves the object a limited step towards the target's position plus an offset, and
 * turns it part of the way to the target's rotation. Without a target it stays where it is.
 */
#include "frame/camera/smooth_follow.h"

#include "foundation/extensions/vector_extensions.h"

namespace Orvane::Widgets {

void SmoothFollow::Reflect(Type<SmoothFollow>& type) {
    type.Field("target", &SmoothFollow::target);
    type.Field("smoothPosition", &SmoothFollow::smoothPosition);
    type.Field("smoothRotation", &SmoothFollow::smoothRotation);
    type.Field("offset", &SmoothFollow::offset);
    type.Field("OnlyY", &SmoothFollow::OnlyY);
    type.Field("OnlyX", &SmoothFollow::OnlyX);
    type.Method("SetTarget", &SmoothFollow::SetTarget);
    type.Method("ResetPosition", &SmoothFollow::ResetPosition);
}

// Leaves the target set, so the next update starts moving the object towards it again.
void SmoothFollow::ResetPosition() {
    GetTransform().SetPosition({});
    GetTransform().SetRotation({});
}

void SmoothFollow::Update() {
    if (!target) return;
    Transform& own = GetTransform();
    // The frame time turns the speed into this frame's longest step.
    own.SetPosition(VectorExtensions::MoveTowards(own.Position(), Goal(), Time::Delta() * smoothPosition));
    if (!OnlyX && !OnlyY) own.SetRotation(Slerp(own.Rotation(), target->Rotation(), smoothRotation));
}

// Reads `target` unchecked, so `Update` tests it first. Following one axis keeps the object's own
// other two coordinates, so no movement arises along them.
Vector3 SmoothFollow::Goal() const {
    const Vector3 goal = target->Position() + offset;
    if (OnlyX) return VectorExtensions::SetX(GetTransform().Position(), goal.x);
    if (OnlyY) return VectorExtensions::SetY(GetTransform().Position(), goal.y);
    return goal;
}

}  // namespace Orvane::Widgets
