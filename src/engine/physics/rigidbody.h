#pragma once

#include <memory>

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace Engine {

class BodyProxy;

/// Makes the colliders on and below its object one body. A dynamic body is moved by the simulation and by
/// setting its own transform, never by its ancestors; a kinematic one follows its transform.
/// The setters throw for a value that is not finite, or negative where it cannot be.
class Rigidbody : public Component {
public:
    static void Reflect(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    bool IsKinematic() const { return isKinematic; }
    /// Turning kinematic stops the body.
    void SetIsKinematic(bool value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// Whether only its transform can turn it, as for a figure that must stay upright.
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);

    float Mass() const { return mass; }
    void SetMass(float value);
    // Left alone, a speed falls by the factor e in 1 / drag seconds.
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);

    // A kinematic body ignores these changes; a sleeping one wakes.

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    /// In radians a second, about the world's axes.
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 value);
    /// Adds `impulse` divided by the mass to the velocity.
    void AddImpulse(Vector3 impulse);

    /// Whether it is dynamic and has come to rest.
    bool IsSleeping() const;

private:
    friend class BodyProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    template <class T>
    void Reconfigure(T& setting, T value);
    void SetMotion(Vector3& motion, Vector3 value);

    std::unique_ptr<BodyProxy> proxy;  ///< While it is enabled and dynamic.
    Vector3 velocity;
    Vector3 angularVelocity;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
};

}  // namespace Engine
