/*
 * Adds the same force to a body each time the trigger reports one of its colliders as staying
 * inside.
 */
#include "math/physics/wind_zone_2d.h"

#include "engine/physics/rigidbody_2d.h"
#include "foundation/extensions/vector_extensions.h"

namespace Orvane::PhysicsTools {

void WindZone2D::Reflect(Type<WindZone2D>& type) {
    type.Field("m_Angle", &WindZone2D::m_Angle);
    type.Field("m_Strength", &WindZone2D::m_Strength);
}

void WindZone2D::OnTriggerStay2D(Collider2D& other) {
    if (const Ref<Rigidbody2D> body = other.AttachedBody()) {
        // The force starts along x and is then turned: strength 2 at 90 degrees becomes (0, 2).
        body->AddForce(VectorExtensions::Rotate({m_Strength, 0.0f}, m_Angle));
    }
}

}  // namespace Orvane::PhysicsTools
