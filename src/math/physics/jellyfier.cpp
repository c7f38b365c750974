/*
 * Simulates a mesh as separate damped springs, one for each vertex. Awake fetches the mesh, Start
 * records its vertices as the rest shape, and Update moves them and writes them back. Collisions
 * and the mouse both act through ApplyPressureToPoint, which changes velocities only, so a push
 * shows once Update next runs.
 */
#include "math/physics/jellyfier.h"

#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"

namespace Orvane::PhysicsTools {

void Jellyfier::Reflect(Type<Jellyfier>& type) {
    type.Field("bounceSpeed", &Jellyfier::bounceSpeed);
    type.Field("fallForce", &Jellyfier::fallForce);
    type.Field("stiffness", &Jellyfier::stiffness);
    type.Field("friction", &Jellyfier::friction);
    type.Method("SetBounceSpeed", &Jellyfier::SetBounceSpeed);
    type.Method("SetFallForce", &Jellyfier::SetFallForce);
    type.Method("SetStiffness", &Jellyfier::SetStiffness);
    type.Method("SetFriction", &Jellyfier::SetFriction);
}

void Jellyfier::Awake() {
    meshFilter = GetComponent<MeshFilter>();
    mesh = meshFilter->OwnMesh();
}

void Jellyfier::Start() {
    if (!mesh) return;
    currentMeshVertices = mesh->Vertices();
    for (const Vector3& position : currentMeshVertices) {
        // The size before the push is the vertex's index in the mesh. Rest and current position
        // start out equal, so the springs begin without tension.
        jellyVertices.push_back({static_cast<int>(jellyVertices.size()), position, position});
    }
}

void Jellyfier::Update() {
    // Also covers a missing mesh, since Start then leaves the list empty.
    if (jellyVertices.empty()) return;
    for (JellyVertex& vertex : jellyVertices) {
        vertex.UpdateVelocity(bounceSpeed);
        vertex.Settle(stiffness);
        // Moving by the velocity just updated, rather than the old one, is semi-implicit Euler
        // integration, which keeps springs steadier.
        vertex.currentVertexPosition += vertex.currentVelocity * Time::Delta();
        currentMeshVertices[vertex.verticeIndex] = vertex.currentVertexPosition;
    }
    mesh->SetVertices(currentMeshVertices);
    mesh->RecalculateNormals();
}

void Jellyfier::ApplyPressureToPoint(Vector3 point, float pressure) {
    for (JellyVertex& vertex : jellyVertices) vertex.ApplyPressureToVertex(GetTransform(), point, pressure);
}

void Jellyfier::OnCollisionEnter(const Collision& collision) {
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    const Vector3 velocity = body ? body->Velocity() : Vector3();
    for (const ContactPoint& contact : collision.contacts) {
        // The pressure grows with the square of the speed: at speed 3 it is 10 times fallForce.
        // Without a body the factor is 1.
        ApplyPressureToPoint(contact.point * (1.0f + friction),
                             fallForce * (1.0f + glm::dot(velocity, velocity)));
    }
}

void JellyToucher::Update() {
    if (!Input::IsMouseHeld(0)) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()));
    if (!hit) return;
    if (const Ref<Jellyfier> jelly = hit->collider->GetComponent<Jellyfier>()) {
        // Runs in each frame of the hold, and as pressure is scaled by frame time, the push builds
        // up evenly.
        jelly->ApplyPressureToPoint(hit->point, jelly->GetFallForce());
    }
}

}  // namespace Orvane::PhysicsTools
