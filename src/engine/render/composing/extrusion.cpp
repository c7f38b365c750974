/*
 * Turns a part's flat outline into a solid along z, with bevelled edges if wanted. MakeExtrusion
 * scales the points, brings them into anticlockwise order and only then calls Inset and
 * Triangulate, as both rely on that order to tell inside from outside. The inset face keeps the
 * outline's indices, so triangles found on the outline fit both ends of the solid.
 */
#include <numeric>

#include "engine/render/composing/shapes.h"

namespace Engine {
namespace {

using Polygon = std::vector<Vector2>;

/// Positive when the path through the three points turns left.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The sum over a fan from corner 0 is twice the signed area. It holds for dented outlines too,
// since the pieces outside cancel out.
Polygon Anticlockwise(Polygon polygon) {
    float area = 0.0f;
    for (std::size_t i = 2; i < polygon.size(); ++i) area += Turn(polygon[0], polygon[i - 1], polygon[i]);
    if (area < 0.0f) std::ranges::reverse(polygon);
    return polygon;
}

/// Of the edge that starts at that corner.
Vector2 Outwards(const Polygon& polygon, std::size_t corner) {
    const Vector2 along = Normalized(polygon[(corner + 1) % polygon.size()] - polygon[corner]);
    return {along.y, -along.x};
}

// Moves each corner so that both of its edges shift by `distance`. At a right angle the dot
// product is 0 and the corner moves by the whole sum of the normals; on a straight line it is 1
// and the sum is halved. The floor keeps a very sharp corner from shooting far off.
Polygon Inset(const Polygon& polygon, float distance) {
    constexpr float SHARPEST_MITRE = 0.25f;
    Polygon inset;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 before = Outwards(polygon, (i + polygon.size() - 1) % polygon.size());
        const Vector2 after = Outwards(polygon, i);
        inset.push_back(polygon[i] - (before + after) * distance /
                                         std::max(1.0f + glm::dot(before, after), SHARPEST_MITRE));
    }
    return inset;
}

/// By cutting off ears: corners whose triangle holds no other corner.
std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto isEar = [&](Vector2 a, Vector2 b, Vector2 c) {
        return Turn(a, b, c) >= 0.0f && std::ranges::none_of(left, [&](int index) {
                   const Vector2 p = polygon[index];
                   // The triangle's own corners give 0 in one of the strict tests and so never
                   // count. A point on the new edge from c to a does.
                   return Turn(a, b, p) > 0.0f && Turn(b, c, p) > 0.0f && Turn(c, a, p) >= 0.0f;
               });
    };

    std::vector<std::array<int, 3>> triangles;
    for (std::size_t i = 0; left.size() >= 3;) {
        // Each cut restarts the search at 0, so getting here means that a whole round found no
        // ear.
        if (i == left.size()) throw ValueError("an outline crosses itself");
        const int a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        if (left.size() > 3 && !isEar(polygon[a], polygon[b], polygon[c])) {
            ++i;
            continue;
        }
        triangles.push_back({a, b, c});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
    }
    return triangles;
}

}  // namespace

Surface MakeExtrusion(const MeshPart& part) {
    Polygon outline = part.points;
    for (Vector2& point : outline) point *= Vector2(part.size);
    outline = Anticlockwise(std::move(outline));
    const float half = part.size.z / 2.0f, cut = Clamp(part.bevel, 0.0f, half);
    const Polygon face = Inset(outline, cut);

    Surface solid;
    for (const float side : {-1.0f, 1.0f}) {
        const int first = solid.NextIndex();
        for (const Vector2& point : face)
            solid.vertices.push_back({{point, half * side}, Axis::FORWARD * side});
        for (const auto& [a, b, c] : Triangulate(outline)) solid.AddTriangle(first + a, first + b, first + c);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t next = (i + 1) % outline.size();
        const auto addBand = [&](const Polygon& from, float fromZ, const Polygon& to, float toZ, float lean) {
            const std::array<Vector3, 4> band{
                {{from[i], fromZ}, {from[next], fromZ}, {to[next], toZ}, {to[i], toZ}}};
            // Without a bevel the slanted bands have no depth, and with a full one the straight
            // wall has none. At size.z 2 and bevel 0.25 the bands run from -1 to -0.75, on to 0.75
            // and on to 1.
            if (fromZ != toZ) solid.AddFace(band, {Outwards(outline, i), lean});
        };
        addBand(face, -half, outline, cut - half, -1.0f);
        addBand(outline, cut - half, outline, half - cut, 0.0f);
        addBand(outline, half - cut, face, half, 1.0f);
    }

    const Bounds bounds = solid.GetBounds();
    for (Surface::Vertex& vertex : solid.vertices) {
        vertex.uv = {InverseLerp(bounds.min.x, bounds.max.x, vertex.position.x),
                     InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y)};
    }
    return solid;
}

}  // namespace Engine
