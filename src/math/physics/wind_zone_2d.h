#pragma once

#include "engine/physics/collider_2d.h"
#include "foundation/orvane.h"

namespace Orvane::PhysicsTools {

/// Pushes the 2D bodies that are inside its object's trigger.
class WindZone2D : public Component, public ContactListener2D {
public:
    static void Reflect(Type<WindZone2D>& type);

    float m_Angle = 0.0f;     ///< Degrees, counter-clockwise from the x axis.
    float m_Strength = 0.0f;  ///< The force.

private:
    void OnTriggerStay2D(Collider2D& other) override;
};

}  // namespace Orvane::PhysicsTools
