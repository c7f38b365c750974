/*
 * Builds a mesh from a tree of parts described in data. Build merges a part's shape, mesh and
 * inner parts into one Surface, which is then shaded, painted, placed, repeated and mirrored as a
 * whole, so an outer part acts on everything inside it. OnAfterDeserialize checks ranges that
 * Build and the shape makers rely on, and ComposeMesh writes out the merged result.
 */
#include "engine/render/composing/mesh_part.h"

#include "engine/render/composing/shapes.h"

namespace Engine {
namespace {

constexpr int MAX_DIVISIONS = 256;

// Colours and tiling multiply with what inner parts have set, so a tiling of 2 inside one of 3
// gives 6. Build calls this before placing the part, so the blend to `topColor` follows the part's
// own y axis.
void Paint(const MeshPart& part, Surface& surface) {
    const Bounds bounds = surface.GetBounds();
    for (Surface::Vertex& vertex : surface.vertices) {
        const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
        vertex.color = vertex.color * Lerp(part.color, part.topColor.value_or(part.color), height);
        vertex.uv *= part.tiling;
        if (part.plain) vertex.materialWeight = 0.0f;
    }
    // An outer `subMesh` replaces those of the inner parts; without one they keep theirs.
    for (Surface::Triangle& triangle : surface.triangles)
        triangle.subMesh = part.subMesh.value_or(triangle.subMesh);
}

// Copy 0 stays where it is. The turns go round the origin of the surrounding space, not the part's
// middle, as the surface is already placed.
Surface Repeated(const Surface& original, const MeshPart::Repetition& repetition) {
    Surface copies;
    for (int i = 0; i < repetition.count; ++i) {
        const auto times = static_cast<float>(i);
        copies.Append(
            original.Placed(repetition.step * times, Euler(repetition.turn * times), Vector3(1.0f)));
    }
    return copies;
}

Surface Build(const MeshPart& part) {
    Surface surface = MakeShape(part);
    if (part.mesh) surface.Append(Surface::Of(*part.mesh));
    for (const MeshPart& inner : part.parts) surface.Append(Build(inner));

    if (part.flat) surface = surface.Faceted();
    Paint(part, surface);
    surface = surface.Placed(part.position, part.rotation, part.scale);
    // Each entry repeats the result of the one before: counts of 3 and 4 make 12 copies.
    for (const MeshPart::Repetition& repetition : part.repeat) surface = Repeated(surface, repetition);
    // Each letter doubles the surface, so "xz" gives four. The index below holds only for x, y and
    // z, which OnAfterDeserialize ensures.
    for (const char axis : part.mirror) {
        Vector3 flip(1.0f);
        flip[axis - 'x'] = -1.0f;
        surface.Append(surface.Placed({}, {}, flip));
    }
    return surface;
}

void CheckRange(std::string_view field, int value, int min, int max) {
    if (value >= min && value <= max) return;
    throw ValueError("must be from " + std::to_string(min) + " to " + std::to_string(max)).Within(field);
}

}  // namespace

void MeshPart::Repetition::Reflect(Type<Repetition>& type) {
    type.Field("count", &Repetition::count);
    type.Field("step", &Repetition::step);
    type.Field("turn", &Repetition::turn);
}

void MeshPart::Reflect(Type<MeshPart>& type) {
    type.Field("shape", &MeshPart::shape);
    type.Field("size", &MeshPart::size);
    type.Field("segments", &MeshPart::segments);
    type.Field("rings", &MeshPart::rings);
    type.Field("bevel", &MeshPart::bevel);
    type.Field("top", &MeshPart::top);
    type.Field("points", &MeshPart::points);
    type.Field("parts", &MeshPart::parts);
    type.Field("mesh", &MeshPart::mesh);
    type.Field("position", &MeshPart::position);
    type.Field("rotation", &MeshPart::rotation);
    type.Field("scale", &MeshPart::scale);
    type.Field("color", &MeshPart::color);
    type.Field("topColor", &MeshPart::topColor);
    type.Field("flat", &MeshPart::flat);
    type.Field("plain", &MeshPart::plain);
    type.Field("tiling", &MeshPart::tiling);
    type.Field("repeat", &MeshPart::repeat);
    type.Field("mirror", &MeshPart::mirror);
    type.Field("subMesh", &MeshPart::subMesh);
}

void MeshPart::OnAfterDeserialize() const {
    CheckRange("segments", segments, 3, MAX_DIVISIONS);
    // An optional field that is absent is checked as a value in range, and so passes.
    CheckRange("rings", rings.value_or(1), 1, MAX_DIVISIONS);
    CheckRange("subMesh", subMesh.value_or(0), 0, Mesh::MAX_SUB_MESHES - 1);
    for (const Repetition& repetition : repeat) CheckRange("repeat", repetition.count, 1, MAX_DIVISIONS);
    if (mirror.find_first_not_of("xyz") != std::string::npos)
        throw ValueError("takes x, y and z").Within("mirror");

    const std::size_t pointsNeeded = shape == MeshShape::Extrude ? 3 : shape == MeshShape::Lathe ? 2 : 0;
    if (points.size() < pointsNeeded) throw ValueError("too few for this shape").Within("points");
    if (shape == MeshShape::Group && !mesh && parts.empty())
        throw ValueError("needs a shape, a mesh or parts");
}

void ComposeMesh(const std::vector<MeshPart>& parts, Mesh& mesh) {
    Surface surface;
    // Anything thrown while building leaves `mesh` as it was, since it is written only at the end.
    for (const MeshPart& part : parts) surface.Append(Build(part));
    surface.WriteTo(mesh);
}

}  // namespace Engine
