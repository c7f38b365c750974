#pragma once

#include "foundation/orvane.h"

namespace Orvane::GameTemplate {

/// One coin of a burst: it pops up, scatters, flies to the counter and is destroyed there.
struct CoinFlight {
    void Launch(SceneObject& coin, Vector3 counter) const;

    int order = 0;   ///< In its burst; later coins wait longer.
    int angle = 0;   ///< Radians.
    int radius = 0;  ///< The scatter grows with its square: 100 is about 175 pixels.
};

}  // namespace Orvane::GameTemplate
