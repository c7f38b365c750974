#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Runs its object along its routes, one after another, for as long as it is allowed.
class BezierFollow : public Component {
public:
    static void Reflect(Type<BezierFollow>& type);

    Routine GoByTheRoute(int routeNumber);

    std::vector<Ref<Transform>> routes;  ///< The first four children of each are its control points.
    float speedModifier = 0.5f;          ///< Routes a second.

    bool routineAllowed = false;  ///< The next frame starts a route.

private:
    void Update() override;

    int routeToGo = 0;
    float tParam = 0.0f;
    Vector2 followerPosition;
};

}  // namespace Tollan
