#pragma once

#include "foundation/orvane.h"

namespace Orvane::PhysicsTools {

/// A mesh vertex on a damped spring, in the mesh's own space. Each operation acts for one frame's time.
struct JellyVertex {
    Vector3 GetCurrentDisplacement() const { return currentVertexPosition - initialVertexPosition; }
    Vector3 GetCurrentVelocity() const { return currentVelocity; }
    Vector3 GetCurrentVertexPosition() const { return currentVertexPosition; }
    void SetCurrentVertexPosition(Vector3 position) { currentVertexPosition = position; }

    /// Pulls it back towards its rest position.
    void UpdateVelocity(float bounceSpeed);
    /// Slows it down, to a stop at most.
    void Settle(float stiffness);
    /// Pushes it away from a point of the world, the less the farther that is.
    void ApplyPressureToVertex(const Transform& transformObject, Vector3 positionObject, float pressure);

    int verticeIndex = 0;
    Vector3 initialVertexPosition;
    Vector3 currentVertexPosition;
    Vector3 currentVelocity;
};

}  // namespace Orvane::PhysicsTools
