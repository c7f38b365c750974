#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// Which pose stays as it is when an object moves to another parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in space and in the hierarchy. What is not called local is in world space.
class Transform : public Component {
public:
    static void Reflect(Type<Transform>& type);

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    virtual void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return WorldPose().rotation; }
    Vector3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    /// The scale along the object's own axes. Skew from a turned, stretched parent is left out.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }

    Vector3 Right() const { return Rotation() * Axis::RIGHT; }
    Vector3 Up() const { return Rotation() * Axis::UP; }
    Vector3 Forward() const { return Rotation() * Axis::FORWARD; }
    /// A zero direction changes nothing.
    void SetForward(Vector3 direction);
    /// Turns it about its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }

    const Matrix4& LocalToWorld() const { return WorldPose().matrix; }
    Vector3 TransformPoint(Vector3 localPoint) const;
    /// An axis scaled to zero gives 0.
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    /// Changes whenever this transform's own pose or parent is set.
    std::uint32_t LocalVersion() const { return localVersion; }
    /// Changes whenever the world pose may have, also through an ancestor.
    std::uint32_t WorldVersion() const { return WorldPose().version; }

    Ref<Transform> Parent() const { return parent; }
    /// Throws when the new parent is this transform or lies below it.
    void SetParent(const Ref<Transform>& newParent, Keep keep = Keep::WorldPose);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Transform& ancestor) const;

    /// The live list: copy it before a loop that changes the hierarchy or calls foreign code.
    const std::vector<Transform*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws for an index outside the children.
    Transform& Child(int index) const;
    /// The child at a path of names such as "Hips/Spine", active or not.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// An index outside the siblings means the nearer end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    /// The parent has changed, or the parent's rectangle has.
    virtual void FollowParent() {}
    void LetChildrenFollow();

private:
    friend class World;

    struct Pose {
        Matrix4 matrix;
        Quaternion rotation;
        std::uint32_t version = 0;
        bool stale = true;
    };

    const Pose& WorldPose() const {
        if (world.stale) RefreshWorldPose();
        return world;
    }
    void RefreshWorldPose() const;
    void MarkMoved();
    void MarkStale();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1.0f};
    std::uint32_t localVersion = 0;
    mutable Pose world;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

}  // namespace Engine
