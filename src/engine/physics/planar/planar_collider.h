#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Engine {

/// The simulation's side of an enabled 2D collider: its fixtures, made again whenever it moves on its body.
class PlanarCollider {
public:
    static PlanarCollider& Of(b2Fixture& fixture);

    explicit PlanarCollider(Collider2D& collider);
    ~PlanarCollider();

    Collider2D& GetCollider() const { return collider; }
    int Layer() const { return layer; }

    /// Catches up with the collider before a step.
    void Prepare();
    /// Removes its fixtures until the next step.
    void Detach();

private:
    void Attach(const Collider2D::Box& box);
    void Attach(const Collider2D::Circle& circle);
    void Attach(const Collider2D::Line& line);
    void AddFixture(const b2Shape& shape);

    Collider2D& collider;
    ActiveList<PlanarCollider>::Seat seat;
    b2Body* body = nullptr;
    glm::mat3x2 toBody;  ///< Its x axis, y axis and origin in the body's space.
    std::vector<b2Fixture*> fixtures;
    int layer = 0;
};

}  // namespace Engine
