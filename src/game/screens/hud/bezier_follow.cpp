/*
 * Moves an object along cubic curves, one route at a time. Update starts a routine whenever
 * `routineAllowed` is set, and the routine clears the flag until its route is done, so they take
 * turns.
 */
#include "game/screens/hud/bezier_follow.h"

#include <array>

#include "math/bezier/bezier.h"

namespace Tollan {

void BezierFollow::Reflect(Type<BezierFollow>& type) {
    type.Field("routes", &BezierFollow::routes);
    type.Field("speedModifier", &BezierFollow::speedModifier);
    type.State("routineAllowed", &BezierFollow::routineAllowed);
    type.State("routeToGo", &BezierFollow::routeToGo);
    type.State("tParam", &BezierFollow::tParam);
    type.State("followerPosition", &BezierFollow::followerPosition);
}

Routine BezierFollow::GoByTheRoute(int routeNumber) {
    routineAllowed = false;
    std::array<Vector3, 4> points;
    // The points are read once, so moving them does not bend a route under way. A route needs at
    // least four children.
    for (int i = 0; i < std::ssize(points); ++i) points[i] = routes.at(routeNumber)->Child(i).Position();

    while (tParam < 1.0f) {
        // At the default modifier of 0.5 a route takes two seconds.
        tParam += Time::Delta() * speedModifier;
        followerPosition =
            Orvane::BezierCurve::Bezier::EvaluateCubic(points[0], points[1], points[2], points[3], tParam);
        GetTransform().SetPosition(Vector3(followerPosition, 0.0f));
        co_await NextFrame();
    }
    // Wraps round: with three routes, 2 is followed by 0.
    routeToGo = (routeToGo + 1) % static_cast<int>(routes.size());
    tParam = 0.0f;
    routineAllowed = true;
}

void BezierFollow::Update() {
    if (routineAllowed) StartRoutine(GoByTheRoute(routeToGo));
}

}  // namespace Tollan
