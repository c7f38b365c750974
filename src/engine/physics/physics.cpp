/*
 * Drives the 3D and 2D worlds together, stepping only those that something has already brought
 * into being.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body_pose.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/planar/planar_world.h"

namespace Engine::Physics {

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
    return Simulation::Get().Raycast(ray, maxDistance);
}

void Step(float seconds) {
    Simulation* space = Simulation::Find();
    PlanarWorld* plane = PlanarWorld::Find();

    BodyPose::AbsorbAll();
    if (space) space->Step(seconds);
    if (plane) plane->Step(seconds);
    // Contact reports need the transforms at the end of the step. They wait for both worlds, so no
    // listener runs between the two simulations.
    BodyPose::ShowAll(1.0f);

    if (space) space->ReportContacts();
    if (plane) plane->ReportContacts();
}

void Interpolate(float fraction) {
    BodyPose::AbsorbAll();
    BodyPose::ShowAll(fraction);
}

}  // namespace Engine::Physics
