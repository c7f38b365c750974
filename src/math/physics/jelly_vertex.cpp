/*
 * Changes a vertex's velocity by spring pull, damping and outside pressure, and leaves moving the
 * vertex to the caller.
 */
#include "math/physics/jelly_vertex.h"

namespace Orvane::PhysicsTools {

void JellyVertex::UpdateVelocity(float bounceSpeed) {
    currentVelocity -= GetCurrentDisplacement() * bounceSpeed * Time::Delta();
}

void JellyVertex::Settle(float stiffness) {
    // The floor of 0 keeps a long frame from reversing the motion: stiffness 5 over 0.3 seconds
    // would give -0.5.
    currentVelocity *= std::max(1.0f - stiffness * Time::Delta(), 0.0f);
}

void JellyVertex::ApplyPressureToVertex(const Transform& transformObject, Vector3 positionObject,
                                        float pressure) {
    const Vector3 away = currentVertexPosition - transformObject.InverseTransformPoint(positionObject);
    // The added 1 bounds the push close by; at distance 2 a fifth of the pressure is left.
    currentVelocity += Normalized(away) * pressure / (1.0f + glm::dot(away, away)) * Time::Delta();
}

}  // namespace Orvane::PhysicsTools
