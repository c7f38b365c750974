#pragma once

#include <memory>

#include "engine/physics/collider_shape.h"
#include "engine/scene/component.h"

namespace Engine {

class ColliderProxy;
class Rigidbody;

/// A shape that is solid, or a trigger that only reports what is inside it. See `ContactListener`.
/// Its measures are in the object's own space and follow its scale.
class Collider : public Component {
public:
    static void Reflect(Type<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value) { Reshape(center, value); }

    /// Two colliders rub with the geometric mean of theirs.
    float Friction() const { return friction; }
    void SetFriction(float value);

    /// The nearest enabled rigid body on or above its object; false for a static collider.
    Ref<Rigidbody> AttachedBody() const;

protected:
    template <class T>
    void Reshape(T& measure, T value) {
        measure = std::move(value);
        ShapeChanged();
    }

private:
    friend class ColliderProxy;

    virtual ColliderShape ShapeAt(Vector3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void ShapeChanged();

    std::unique_ptr<ColliderProxy> proxy;  ///< While it is enabled.
    Vector3 center;
    float friction = 0.6f;
    bool isTrigger = false;
};

class BoxCollider : public Collider {
public:
    static void Reflect(Type<BoxCollider>& type);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value) { Reshape(size, value); }

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    Vector3 size{1.0f};
};

/// Under an uneven scale it stays round and takes the largest.
class SphereCollider : public Collider {
public:
    static void Reflect(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Reflect(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction value) { Reshape(direction, value); }

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Direction::Y;
};

/// The triangles of a mesh; on a dynamic body, their convex hull.
class MeshCollider : public Collider {
public:
    static void Reflect(Type<MeshCollider>& type);

    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh; }
    /// Set it again after changing the mesh.
    void SetSharedMesh(std::shared_ptr<Mesh> value) { Reshape(mesh, std::move(value)); }

private:
    ColliderShape ShapeAt(Vector3 scale) const override;

    std::shared_ptr<Mesh> mesh;
};

}  // namespace Engine
