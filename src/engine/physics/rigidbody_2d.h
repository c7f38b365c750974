#pragma once

#include <memory>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace Engine {

class PlanarBody;

/// Makes the 2D colliders on and below its object one dynamic body, which moves in x and y and turns about z.
/// The setters throw for a value that is not finite, or negative where it cannot be.
class Rigidbody2D : public Component {
public:
    static void Reflect(Type<Rigidbody2D>& type);

    Rigidbody2D();
    ~Rigidbody2D() override;

    float Mass() const { return mass; }
    void SetMass(float value);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);

    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value);
    /// Pushes at the centre of mass throughout the next step.
    void AddForce(Vector2 value);

private:
    friend class PlanarBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    std::unique_ptr<PlanarBody> proxy;  ///< While it is enabled.
    Vector2 velocity;
    Vector2 force;
    float mass = 1.0f;
    float gravityScale = 1.0f;
};

}  // namespace Engine
