/*
 * Registers the two counters and the component's own rectangle by name, along with a method that
 * does nothing.
 */
#include "game/screens/hud/responsive_coin_particles.h"

namespace Tollan {

void ResponsiveCoinParticles::Reflect(Type<ResponsiveCoinParticles>& type) {
    type.Field("coinsLevelTransform", &ResponsiveCoinParticles::coinsLevelTransform);
    type.Field("coinsOverallTransform", &ResponsiveCoinParticles::coinsOverallTransform);
    // Start fills this from the component's own object.
    type.State("particleTransform", &ResponsiveCoinParticles::particleTransform);
    type.Method("UpdateResponsiveParticles", &ResponsiveCoinParticles::UpdateResponsiveParticles);
}

}  // namespace Tollan
