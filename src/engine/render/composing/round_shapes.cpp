/*
 * Makes the round shapes by sweeping a profile, a line of points with normals, round the y axis.
 * MakeRoundShape picks the profile, Sweep turns it into a grid of vertices, and Cap closes flat
 * ends with vertices of its own. The radius comes from size.x, and the ratio of size.z to size.x
 * then squeezes the circle into an ellipse; a lathe is instead scaled by its whole size.
 */
#include "engine/render/composing/shapes.h"

namespace Engine {
namespace {

/// A point of the outline that is swept round the y axis; x is the radius.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// The texture runs once round, with its middle facing +z, and once up the profile. `depth` scales z.
Surface Sweep(const Profile& profile, int segments, float depth) {
    std::vector<float> travelled{0.0f};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        travelled.push_back(travelled.back() + glm::distance(profile[i - 1].position, profile[i].position));
    }

    Surface surface;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const auto [position, normal] = profile[row];
        // One column more than `segments`: the last lies on the first, but has 1 instead of 0
        // across the texture.
        for (int column = 0; column <= segments; ++column) {
            const Vector2 uv(static_cast<float>(column) / segments,
                             InverseLerp(0.0f, travelled.back(), travelled[row]));
            const Vector3 outwards(std::sin(uv.x * 2.0f * PI), 0.0f, -std::cos(uv.x * 2.0f * PI));
            surface.vertices.push_back({outwards * position.x + Axis::UP * position.y,
                                        outwards * normal.x + Axis::UP * normal.y, uv});
        }
    }
    surface.AddGrid(0, segments + 1);
    return surface.Placed({}, {}, {1.0f, 1.0f, depth});
}

/// Smooth, but where a point is given twice.
Profile Outline(const std::vector<Vector2>& points) {
    // Each copy of a doubled point has a neighbour at no distance on one side, so it takes its
    // normal from the other side alone and the edge stays hard. This needs Normalized to give zero
    // for a zero vector. The points must run upwards for normals that face away from the axis.
    Profile profile;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 before = points[i > 0 ? i - 1 : i], after = points[std::min(i + 1, points.size() - 1)];
        const Vector2 along = Normalized(Normalized(points[i] - before) + Normalized(after - points[i]));
        profile.push_back({points[i], {along.y, -along.x}});
    }
    return profile;
}

/// A piece of an ellipse, between two angles in turns from the level.
void AddArc(Profile& profile, Vector2 center, Vector2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(from, to, static_cast<float>(i) / steps) * 2.0f * PI;
        const Vector2 direction(std::cos(angle), std::sin(angle));
        // An ellipse's normal is the direction divided by the radii. Multiplying by them crosswise
        // gives the same without dividing by zero.
        profile.push_back({center + direction * radii, Normalized(direction * Vector2(radii.y, radii.x))});
    }
}

/// A level disc with the texture laid flat on it.
Surface Cap(float radius, float height, float facing, int segments, float depth) {
    Surface cap =
        Sweep({{{0.0f, height}, {0.0f, facing}}, {{radius, height}, {0.0f, facing}}}, segments, 1.0f);
    for (Surface::Vertex& vertex : cap.vertices) {
        // The vertices lie at the centre or on the rim, so the centre gets (0.5, 0.5) and the rim
        // at +x gets (1, 0.5). This comes before the squeeze by `depth`, which would change the
        // directions.
        vertex.uv = Normalized(Vector2(vertex.position.x, vertex.position.z)) * 0.5f + 0.5f;
    }
    return cap.Placed({}, {}, {1.0f, 1.0f, depth});
}

Surface MakeFrustum(const MeshPart& part, float depth) {
    const float base = part.size.x / 2.0f, half = part.size.y / 2.0f;
    const float top = base * part.top.value_or(part.shape == MeshShape::Cone ? 0.0f : 1.0f);
    const float lowerCut = Clamp(part.bevel, 0.0f, std::min(base, half));
    const float upperCut = Clamp(part.bevel, 0.0f, std::min(top, half));
    // Perpendicular to the slope: a cone with size.x 2 and size.y 2 goes 1 inwards and 2 up, which
    // gives (2, 1) before normalizing.
    const Vector2 side = Normalized(Vector2(part.size.y, base - top));

    Profile profile;
    if (lowerCut > 0.0f) profile.push_back({{base - lowerCut, -half}, {0.0f, -1.0f}});
    profile.push_back({{base, lowerCut - half}, side});
    profile.push_back({{top, half - upperCut}, side});
    if (upperCut > 0.0f) profile.push_back({{top - upperCut, half}, {0.0f, 1.0f}});

    Surface frustum = Sweep(profile, part.segments, depth);
    frustum.Append(Cap(base - lowerCut, -half, -1.0f, part.segments, depth));
    // A cone's tip, or a bevel that reaches the axis, leaves nothing to cover.
    if (top > upperCut) frustum.Append(Cap(top - upperCut, half, 1.0f, part.segments, depth));
    return frustum;
}

Profile CurvedProfile(const MeshPart& part) {
    const Vector2 half = Vector2(part.size) * 0.5f;
    const int rings = std::max(part.rings.value_or(part.segments / 2), 2);
    const int quarter = (rings + 1) / 2;

    Profile profile;
    if (part.shape == MeshShape::Sphere) {
        AddArc(profile, {}, half, -0.25f, 0.25f, rings);
    } else if (part.shape == MeshShape::Dome) {
        AddArc(profile, {0.0f, -half.y}, {half.x, part.size.y}, 0.0f, 0.25f, quarter);
    } else if (part.shape == MeshShape::Torus) {
        // The tube's section starts and ends at the hole. A size.x of 4 and size.y of 1 put its
        // centre 1.5 from the axis and its outer edge at 2. Fewer than three steps would make it
        // flat.
        AddArc(profile, {half.x - half.y, 0.0f}, Vector2(half.y), -0.5f, 0.5f, std::max(rings, 3));
    } else {
        // The first arc ends level and the second starts level, so the grid row between them
        // becomes the straight wall. In a part lower than it is wide, the arcs flatten and meet.
        const Vector2 radii(half.x, std::min(half.x, half.y));
        AddArc(profile, {0.0f, radii.y - half.y}, radii, -0.25f, 0.0f, quarter);
        AddArc(profile, {0.0f, half.y - radii.y}, radii, 0.0f, 0.25f, quarter);
    }
    return profile;
}

}  // namespace

Surface MakeRoundShape(const MeshPart& part) {
    const float depth = part.size.x > 0.0f ? part.size.z / part.size.x : 1.0f;
    switch (part.shape) {
        case MeshShape::Lathe:
            return Sweep(Outline(part.points), part.segments, 1.0f).Placed({}, {}, part.size);
        case MeshShape::Disc:
            return Cap(part.size.x / 2.0f, 0.0f, 1.0f, part.segments, depth);
        case MeshShape::Cylinder:
        case MeshShape::Cone:
            return MakeFrustum(part, depth);
        default:
            break;
    }
    Surface surface = Sweep(CurvedProfile(part), part.segments, depth);
    if (part.shape == MeshShape::Dome) {
        surface.Append(Cap(part.size.x / 2.0f, -part.size.y / 2.0f, -1.0f, part.segments, depth));
    }
    return surface;
}

}  // namespace Engine
