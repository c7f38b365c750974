/*
 * Keeps each object's local pose and derives its world pose from it on demand. The local setters
 * end in MarkMoved, which marks this transform and those below it stale; the next world read
 * recomputes the pose, refreshing stale ancestors first. World setters convert their argument into
 * the parent's space and then use a local setter. A change of parent is delegated to World, which
 * owns the links and sibling lists, and LifeCycle is told afterwards.
 */
#include "engine/scene/transform.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// An axis with divisor 0 gives 0 instead of infinity or NaN: (6, 4, 5) by (2, 0, 1) gives (3, 0,
// 5).
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] != 0.0f ? value[axis] / divisor[axis] : 0.0f;
    return value;
}

}  // namespace

void Transform::Reflect(Type<Transform>& type) {
    type.Field("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Field("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.Field("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    type.State("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.State("position", &Transform::Position, &Transform::SetPosition);
    type.State("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
    type.State("childCount", &Transform::ChildCount);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // The conjugate stands in for the inverse in InverseTransformPoint and SetRotation, which
    // holds only for unit quaternions.
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkMoved();
}

Vector3 Transform::WorldScale() const {
    const Matrix4& matrix = LocalToWorld();
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    // Projecting each matrix column onto its unit axis keeps the sign of the scale, which a
    // column's length would lose. An unturned child of scale 3 below a parent of scale 2 has the
    // column (6, 0, 0) and gives 6.
    return {glm::dot(axes[0], Vector3(matrix[0])), glm::dot(axes[1], Vector3(matrix[1])),
            glm::dot(axes[2], Vector3(matrix[2]))};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetForward(Vector3 direction) {
    if (Normalized(direction) != Vector3()) SetRotation(LookRotation(direction));
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return LocalToWorld() * Vector4(localPoint, 1.0f);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // Undoes the outermost ancestor first, then this level's offset, turn and scale in that order.
    // With position 1 and scale 2 on x, a world x of 5 becomes 2.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::SetParent(const Ref<Transform>& newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    // Checked before anything changes; a cycle would make the walks along the parents endless.
    if (newParent && newParent->IsWithin(*this))
        throw std::invalid_argument("An object cannot lie below itself");

    // Read before linking, because afterwards the world pose follows from the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();
    World::Link(*this, newParent.Get(), World::IsInScene(*this));
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // At local scale 1, WorldScale gives the ancestors' share along this object's axes, so the
        // rotation has to be set first. To keep 6 below a parent of scale 2, it reads 2 and sets
        // 3.
        SetLocalScale(Vector3(1.0f));
        SetLocalScale(DivideOrZero(scale, WorldScale()));
    }
    LifeCycle::Refresh(GetObject());
    LifeCycle::AnnounceNewParent(GetObject());
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", GetObject().Describe(), index));
    }
    return *children[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->GetObject().name != path.substr(0, slash)) continue;
        // The first child with the name decides: if the rest of the path fails below it, later
        // siblings of the same name are not tried.
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return {};
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = World::SiblingsOf(*this);
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = World::SiblingsOf(*this);
    // Nothing is erased for a top-level object outside the scene, and its shared list must stay
    // empty.
    if (std::erase(siblings, this) == 0) return;
    // The index counts without this transform: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(World::SiblingsOf(*this).size()));
}

void Transform::LetChildrenFollow() {
    for (Transform* child : children) child->FollowParent();
}

void Transform::RefreshWorldPose() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    const Matrix4 local(Vector4(axes[0] * localScale.x, 0.0f), Vector4(axes[1] * localScale.y, 0.0f),
                        Vector4(axes[2] * localScale.z, 0.0f), Vector4(localPosition, 1.0f));
    // Reading the parent through its accessors refreshes it first, so a fresh transform has no
    // stale ancestor. MarkStale relies on this.
    world.matrix = parent ? parent->LocalToWorld() * local : local;
    world.rotation = parent ? parent->Rotation() * localRotation : localRotation;
    world.stale = false;
    // Counts recomputations, so several moves between two reads raise it once.
    ++world.version;
}

void Transform::MarkMoved() {
    ++localVersion;
    MarkStale();
}

/// Below a stale transform all is stale already, so the walk can stop there.
void Transform::MarkStale() {
    if (std::exchange(world.stale, true)) return;
    for (Transform* child : children) child->MarkStale();
}

}  // namespace Engine
