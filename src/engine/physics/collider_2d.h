#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace Engine {

class PlanarCollider;
class Rigidbody2D;

/// A shape in the xy plane, solid or a trigger. Its measures are in the object's own space.
class Collider2D : public Component {
public:
    struct Box {
        Vector2 size;
    };
    struct Circle {
        float radius = 0.0f;
    };
    struct Line {
        std::vector<Vector2> points;
    };
    using Outline = std::variant<Box, Circle, Line>;

    static void Reflect(Type<Collider2D>& type);

    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { Reshape(isTrigger, value); }

    /// The nearest enabled 2D body on or above its object; false for a static collider.
    Ref<Rigidbody2D> AttachedBody() const;

protected:
    template <class T>
    void Reshape(T& measure, T value) {
        measure = std::move(value);
        ShapeChanged();
    }

private:
    friend class PlanarCollider;

    virtual Outline GetOutline() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void ShapeChanged();

    std::unique_ptr<PlanarCollider> proxy;  ///< While it is enabled.
    bool isTrigger = false;
};

class BoxCollider2D : public Collider2D {
public:
    static void Reflect(Type<BoxCollider2D>& type);

    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { Reshape(size, value); }

private:
    Outline GetOutline() const override { return Box{size}; }

    Vector2 size{1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    static void Reflect(Type<CircleCollider2D>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    Outline GetOutline() const override { return Circle{radius}; }

    float radius = 0.5f;
};

/// An open line through its points, solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    static void Reflect(Type<EdgeCollider2D>& type);

    const std::vector<Vector2>& Points() const { return points; }
    void SetPoints(std::vector<Vector2> value) { Reshape(points, std::move(value)); }

private:
    Outline GetOutline() const override { return Line{points}; }

    std::vector<Vector2> points;
};

/// The 2D counterpart of `ContactListener`.
class ContactListener2D {
public:
    /// After each step, for every collider that overlaps; one of the two is a trigger, and one has a body.
    virtual void OnTriggerStay2D(Collider2D& other) = 0;

protected:
    ~ContactListener2D() = default;
};

}  // namespace Engine
