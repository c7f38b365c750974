/*
 * Turns each quad into vertices in world space. A quad without cuts goes on as four corners;
 * otherwise its outline is trimmed by one half-plane after another, and what remains becomes a fan
 * of triangles.
 */
#include "engine/ui/painter.h"

namespace Engine {
namespace {

// Walks the edges, keeping the points inside and adding one where an edge crosses the border. A
// convex outline stays convex, which the fan in `Add` needs.
std::vector<Vector2> Cut(const std::vector<Vector2>& polygon, const HalfPlane& cut) {
    std::vector<Vector2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 from = polygon[i];
        const Vector2 to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from, cut.normal) - cut.distance;
        const float toDepth = glm::dot(to, cut.normal) - cut.distance;
        if (fromDepth >= 0.0f) kept.push_back(from);
        // Depths 3 and -1 cross at 3 / 4 of the edge. A corner exactly on the border gives a
        // product of zero, so it isn't added twice.
        if (fromDepth * toDepth < 0.0f) kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

void Painter::Add(const Quad& quad, std::span<const HalfPlane> cuts) {
    // `VertexAt` divides by the size, so empty areas must stop here. Written as a negation, the
    // test rejects NaN too.
    if (!(quad.area.width > 0.0f && quad.area.height > 0.0f && quad.color.a > 0.0f)) return;
    const Vector2 min = quad.area.Min();
    const Vector2 max = quad.area.Max();
    // The corners go round the outline, as `Cut` takes neighbours in the list for edges.
    const std::array<Vector2, 4> corners{min, {min.x, max.y}, max, {max.x, min.y}};
    if (cuts.empty()) {
        std::array<FlatVertex, 4> vertices;
        std::ranges::transform(corners, vertices.begin(),
                               [&](Vector2 point) { return VertexAt(quad, point); });
        triangles.AddQuads(style, vertices);
        return;
    }

    std::vector<Vector2> polygon(corners.begin(), corners.end());
    for (const HalfPlane& cut : cuts) polygon = Cut(polygon, cut);
    std::vector<FlatVertex> vertices;
    std::vector<int> fan;
    for (const Vector2& point : polygon) {
        const int index = static_cast<int>(vertices.size());
        // Five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4); fewer than three give nothing.
        if (index >= 2) fan.insert(fan.end(), {0, index - 1, index});
        vertices.push_back(VertexAt(quad, point));
    }
    if (!fan.empty()) triangles.Add(style, vertices, fan);
}

FlatVertex Painter::VertexAt(const Quad& quad, Vector2 point) const {
    // Texture coordinates come from the point before the offset, so a cut trims the picture
    // instead of squeezing it.
    return {.position = toWorld * Vector4(point + offset, 0.0f, 1.0f),
            .uv = quad.uv.Min() + quad.uv.Size() * (point - quad.area.Min()) / quad.area.Size(),
            .color = quad.color * Color{1.0f, 1.0f, 1.0f, alpha},
            .extra0 = quad.extra};
}

}  // namespace Engine
