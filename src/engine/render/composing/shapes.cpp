/*
 * Makes the shapes with flat sides, and hands the others on to MakeExtrusion and MakeRoundShape.
 * AddSide lays a rectangle on one side of a box centred on the origin, and MapOntoSide projects
 * the texture straight onto it, so that it covers a side of full size once. Wedges and sheets are
 * put together from the same two.
 */
#include "engine/render/composing/shapes.h"

namespace Engine {
namespace {

// The way the texture's top points. Made for normals along an axis, whose cross product with the
// result has length 1.
Vector3 UpOfSide(Vector3 normal) {
    return normal.y == 0.0f ? Axis::UP : Axis::FORWARD;
}

/// Lays the texture over the vertices from `first` on, as it lies on the box's side that `normal` points at.
void MapOntoSide(Surface& surface, int first, Vector3 normal, Vector3 size) {
    const Vector3 up = UpOfSide(normal);
    const Vector3 right = glm::cross(normal, up);
    for (Surface::Vertex& vertex : std::span(surface.vertices).subspan(first)) {
        // Shares run from -0.5 to 0.5 across the size. On the side facing +z the corner with the
        // greatest x and y gets (0, 1), as right is -x there. The floor is for sheets, whose size
        // along the normal is 0.
        const Vector3 share = vertex.position / glm::max(size, Vector3(1e-6f));
        vertex.uv = Vector2(glm::dot(share, right), glm::dot(share, up)) + 0.5f;
    }
}

void AddSide(Surface& surface, Vector3 normal, Vector3 size, float inset) {
    const Vector3 up = UpOfSide(normal);
    // Shrinks the side within its plane but not its distance from the middle. The texture still
    // goes by the full size: at size 2 and inset 0.5 it shows from 0.25 to 0.75.
    const Vector3 inner = size * 0.5f - inset;
    const Vector3 middle = normal * size * 0.5f, u = glm::cross(normal, up) * inner, v = up * inner;
    const int first = surface.NextIndex();
    surface.AddFace(std::array{middle - u - v, middle - u + v, middle + u + v, middle + u - v}, normal);
    MapOntoSide(surface, first, normal, size);
}

Surface MakeSharpBox(Vector3 size) {
    Surface box;
    for (const Vector3& axis : {Axis::RIGHT, Axis::UP, Axis::FORWARD}) {
        AddSide(box, axis, size, 0.0f);
        AddSide(box, -axis, size, 0.0f);
    }
    return box;
}

/// Makes the texture run once round a grid, evenly along one of its rows.
void WrapTextureRound(Surface& grid, int columns, int row) {
    const std::span outline = std::span(grid.vertices).subspan(row * columns, columns);
    std::vector<float> travelled{0.0f};
    for (int i = 1; i < columns; ++i) {
        travelled.push_back(travelled.back() + glm::distance(outline[i - 1].position, outline[i].position));
    }
    for (int i = 0; i < grid.NextIndex(); ++i)
        grid.vertices[i].uv.x = travelled[i % columns] / travelled.back();
}

/// A sphere cut into its eight corners, which are moved apart. The gaps between them become the sides.
Surface MakeRoundedBox(Vector3 size, float radius, int steps) {
    const Vector3 inner = size * 0.5f - radius;
    const float stepAngle = PI / 2.0f / static_cast<float>(steps);
    const int perQuarter = steps + 1;
    // Each quarter holds both of its ends, so neighbouring corners share a normal where they meet
    // but not a position. The extra column closes the ring. One step gives 9 columns and 4 rows.
    const int columns = 4 * perQuarter + 1;

    Surface box;
    for (int row = 0; row < 2 * perQuarter; ++row) {
        const int half = row / perQuarter;
        const float tilt = static_cast<float>(row - half) * stepAngle - PI / 2.0f;
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / perQuarter;
            const float turn = static_cast<float>(column - quarter) * stepAngle;
            const Vector3 normal(std::cos(tilt) * std::cos(turn), std::sin(tilt),
                                 std::cos(tilt) * std::sin(turn));
            const Vector3 corner(quarter == 1 || quarter == 2 ? -1 : 1, half ? 1 : -1,
                                 quarter % 4 < 2 ? 1 : -1);
            const Vector3 position = corner * inner + normal * radius;
            box.vertices.push_back({position, normal, {0.0f, position.y / size.y + 0.5f}});
        }
    }
    box.AddGrid(0, columns);
    // Row `steps` is the last of the lower half, where the tilt is 0 and the box is widest.
    WrapTextureRound(box, columns, steps);
    AddSide(box, Axis::UP, size, radius);
    AddSide(box, -Axis::UP, size, radius);
    return box;
}

Surface MakeBox(const MeshPart& part) {
    // A radius above half the shortest side would turn the inner box inside out.
    const float radius = std::min({part.bevel, part.size.x / 2.0f, part.size.y / 2.0f, part.size.z / 2.0f});
    return radius > 0.0f ? MakeRoundedBox(part.size, radius, part.rings.value_or(1))
                         : MakeSharpBox(part.size);
}

Surface MakeWedge(Vector3 size) {
    const Vector3 half = size * 0.5f;
    const Vector3 toe(half.x, -half.y, -half.z), heel(half.x, -half.y, half.z), peak = half;
    const Vector3 across(-size.x, 0.0f, 0.0f);

    Surface wedge;
    // The slope climbs from the toe at -z to the peak at +z, and this normal is at a right angle
    // to it. Its texture is projected from above, as on a box's top.
    wedge.AddFace(std::array{toe, peak, peak + across, toe + across}, {0.0f, size.z, -size.y});
    MapOntoSide(wedge, 0, Axis::UP, size);
    for (const float side : {1.0f, -1.0f}) {
        const Vector3 shift = side > 0.0f ? Vector3() : across;
        const int first = wedge.NextIndex();
        wedge.AddFace(std::array{toe + shift, heel + shift, peak + shift}, Axis::RIGHT * side);
        MapOntoSide(wedge, first, Axis::RIGHT * side, size);
    }
    AddSide(wedge, Axis::FORWARD, size, 0.0f);
    AddSide(wedge, -Axis::UP, size, 0.0f);
    return wedge;
}

Surface MakeSheet(Vector3 normal, Vector3 size) {
    Surface sheet;
    // With no size along the normal, the sheet passes through the origin: (2, 3, 4) facing up
    // becomes (2, 0, 4).
    AddSide(sheet, normal, size * (1.0f - glm::abs(normal)), 0.0f);
    return sheet;
}

}  // namespace

Surface MakeShape(const MeshPart& part) {
    switch (part.shape) {
        case MeshShape::Group:
            return {};
        case MeshShape::Box:
            return MakeBox(part);
        case MeshShape::Wedge:
            return MakeWedge(part.size);
        case MeshShape::Quad:
            return MakeSheet(-Axis::FORWARD, part.size);
        case MeshShape::Plane:
            return MakeSheet(Axis::UP, part.size);
        case MeshShape::Extrude:
            return MakeExtrusion(part);
        default:
            // A new shape without a case of its own ends up here, and is then built as a capsule.
            return MakeRoundShape(part);
    }
}

}  // namespace Engine
