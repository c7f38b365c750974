#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/render/mesh_renderer.h"
#include "math/physics/jelly_vertex.h"

namespace Orvane::PhysicsTools {

/// Makes the mesh of its object's `MeshFilter` wobble when it collides or is pressed.
class Jellyfier : public Component, public ContactListener {
public:
    static void Reflect(Type<Jellyfier>& type);

    float GetBounceSpeed() const { return bounceSpeed; }
    void SetBounceSpeed(float value) { bounceSpeed = value; }
    float GetFallForce() const { return fallForce; }
    void SetFallForce(float value) { fallForce = value; }
    float GetStiffness() const { return stiffness; }
    void SetStiffness(float value) { stiffness = value; }
    float GetFriction() const { return friction; }
    void SetFriction(float value) { friction = value; }

    /// Pushes every vertex away from a point of the world.
    void ApplyPressureToPoint(Vector3 point, float pressure);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

    float bounceSpeed = 80.0f;  ///< The strength of the springs.
    float fallForce = 10.0f;    ///< The pressure of a press.
    float stiffness = 5.0f;     ///< The damping of the springs.
    float friction = 0.1f;      ///< A collision presses at its contact point times 1 + this.
    Ref<MeshFilter> meshFilter;
    std::shared_ptr<Mesh> mesh;
    std::vector<JellyVertex> jellyVertices;
    std::vector<Vector3> currentMeshVertices;
};

/// Presses the jelly under the mouse while its primary button is held.
class JellyToucher : public Component {
private:
    void Update() override;
};

}  // namespace Orvane::PhysicsTools
