/*
 * Turns the points into a strip of quads, one for each pair of neighbours, with its sides set
 * square to the line of sight.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/drawing/draw_queue.h"
#include "engine/scene/transform.h"

namespace Engine {

void LineRenderer::Reflect(Type<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("positions", &LineRenderer::positions);
    type.Field("width", &LineRenderer::width);
}

void LineRenderer::Submit(DrawQueue& queue) const {
    std::vector<Vector3> points;
    for (const Vector3& point : positions) {
        // A repeated point has no direction to the next, so runs of equal points shrink to one.
        if (points.empty() || point != points.back()) points.push_back(point);
    }
    if (points.size() < 2) return;

    std::vector<FlatVertex>& corners =
        queue.AddQuads(*this, nullptr, points.front(), Batching::ByDistance).corners;
    FlatVertex lastLeft, lastRight;
    for (std::size_t i = 0, last = points.size() - 1; i <= last; ++i) {
        // Sums the directions in and out, so a right-angled bend gets an edge at 45 degrees. At
        // either end one difference is zero and the other alone decides.
        const Vector3 along = Normalized(points[i] - points[i > 0 ? i - 1 : i]) +
                              Normalized(points[std::min(i + 1, last)] - points[i]);
        const Vector3 aside = Normalized(glm::cross(queue.View().SightTo(points[i]), along)) * width * 0.5f;
        // Runs by index, not by length: three points get 0, 0.5 and 1. `last` is at least 1 here.
        const float u = static_cast<float>(i) / static_cast<float>(last);
        const FlatVertex left{points[i] + aside, {u, 1.0f}, color},
            right{points[i] - aside, {u, 0.0f}, color};
        // Each quad starts on the edge where the previous one ended, which leaves no gaps at
        // bends.
        if (i > 0) corners.insert(corners.end(), {lastRight, lastLeft, left, right});
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace Engine
