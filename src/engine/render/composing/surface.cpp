/*
 * Keeps a mesh under construction as plain lists of vertices and triangles, and offers the steps
 * that shapes are made from. Vertices with their normals come first; AddTriangle, on which AddGrid
 * and AddFace rest, then settles the winding by those normals, so callers need not mind the order
 * of corners. Placed and Faceted return changed copies, Append merges, and Of and WriteTo convert
 * from and to a Mesh.
 */
#include "engine/render/composing/surface.h"

namespace Engine {
namespace {

constexpr std::size_t MAX_VERTICES = 1'000'000;
// Compared with twice the area, which is what Facing measures.
constexpr float LEAST_AREA = 1e-7f;

template <class T>
T ItemOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

template <class T>
std::vector<T> Column(const std::vector<Surface::Vertex>& vertices, T Surface::Vertex::*member) {
    std::vector<T> values;
    values.reserve(vertices.size());
    for (const Surface::Vertex& vertex : vertices) values.push_back(vertex.*member);
    return values;
}

/// Perpendicular to a clockwise triangle, and twice as long as its area.
Vector3 Facing(Vector3 a, Vector3 b, Vector3 c) {
    return glm::cross(b - a, c - a);
}

}  // namespace

Surface::Vertex Surface::VertexOf(const Mesh& mesh, std::size_t index) {
    return {mesh.Vertices()[index], ItemOr(mesh.Normals(), index, -Axis::FORWARD),
            ItemOr(mesh.Uvs(), index, {}), ItemOr(mesh.VertexColors(), index, {}),
            ItemOr(mesh.MaterialWeights(), index, 1.0f)};
}

Surface Surface::Of(const Mesh& mesh) {
    Surface surface;
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) surface.vertices.push_back(VertexOf(mesh, i));
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& indices = mesh.Triangles(subMesh);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            surface.triangles.push_back({{indices[i], indices[i + 1], indices[i + 2]}, subMesh});
        }
    }
    return surface;
}

void Surface::WriteTo(Mesh& mesh) const {
    mesh.Clear();
    mesh.SetVertices(Column(vertices, &Vertex::position));
    mesh.SetNormals(Column(vertices, &Vertex::normal));
    mesh.SetUvs(Column(vertices, &Vertex::uv));
    mesh.SetVertexColors(Column(vertices, &Vertex::color));
    mesh.SetMaterialWeights(Column(vertices, &Vertex::materialWeight));

    // Starts with one list, so an empty surface still has a sub mesh. Skipped numbers get empty
    // lists: triangles in sub mesh 2 alone make three.
    std::vector<std::vector<int>> subMeshes(1);
    for (const auto& [corners, subMesh] : triangles) {
        if (subMesh >= std::ssize(subMeshes)) subMeshes.resize(subMesh + 1);
        subMeshes[subMesh].insert(subMeshes[subMesh].end(), corners.begin(), corners.end());
    }
    mesh.SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (int i = 0; i < mesh.SubMeshCount(); ++i) mesh.SetTriangles(std::move(subMeshes[i]), i);
}

void Surface::AddTriangle(int a, int b, int c) {
    const Vector3 facing = Facing(vertices[a].position, vertices[b].position, vertices[c].position);
    // Drops the triangles at a sphere's poles, for one, where a whole row lies on a point. The
    // size before any later scaling counts: two legs of 0.0003 at a right angle give 9e-8 and are
    // left out.
    if (glm::length(facing) < LEAST_AREA) return;
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0.0f)
        std::swap(b, c);
    triangles.push_back({{a, b, c}});
}

void Surface::AddGrid(int first, int columns) {
    // Runs to the last vertex, so the grid must be the newest thing in the surface. The last
    // column isn't joined to the first; a closed ring has to repeat its first column.
    for (int row = first; row + columns < NextIndex(); row += columns) {
        for (int corner = row; corner + 1 < row + columns; ++corner) {
            AddTriangle(corner, corner + columns, corner + columns + 1);
            AddTriangle(corner, corner + columns + 1, corner + 1);
        }
    }
}

void Surface::AddFace(std::span<const Vector3> corners, Vector3 outwards) {
    const int first = NextIndex();
    for (const Vector3& corner : corners) vertices.push_back({corner, Normalized(outwards)});
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3).
    for (int i = first + 1; i + 1 < NextIndex(); ++i) AddTriangle(first, i, i + 1);
}

void Surface::Append(const Surface& other) {
    if (vertices.size() + other.vertices.size() > MAX_VERTICES)
        throw ValueError("the mesh has too many vertices");
    for (Triangle triangle : other.triangles) {
        // Counts on the vertices being added after this loop: with 4 here already, corner 0 of
        // `other` becomes 4. `other` must not be this surface, as the loop grows `triangles`.
        for (int& corner : triangle.corners) corner += NextIndex();
        triangles.push_back(triangle);
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

Surface Surface::Placed(Vector3 position, Quaternion rotation, Vector3 scale) const {
    // Flipping an odd number of axes turns clockwise triangles anticlockwise. Swapping two corners
    // below undoes that, and the sign in the normals' scale keeps them pointing outwards.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    // The inverse of the scale up to a factor, which stays finite when an axis is scaled to zero.
    const Vector3 normalScale =
        Vector3(scale.y * scale.z, scale.z * scale.x, scale.x * scale.y) * (mirrored ? -1.0f : 1.0f);

    Surface placed = *this;
    for (Vertex& vertex : placed.vertices) {
        vertex.position = position + rotation * (vertex.position * scale);
        vertex.normal = rotation * Normalized(vertex.normal * normalScale);
    }
    if (mirrored) {
        for (Triangle& triangle : placed.triangles) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return placed;
}

Surface Surface::Faceted() const {
    Surface faceted;
    for (const auto& [corners, subMesh] : triangles) {
        const auto [a, b, c] = corners;
        const Vector3 facing = Facing(vertices[a].position, vertices[b].position, vertices[c].position);
        const int first = faceted.NextIndex();
        for (const int corner : corners) {
            // The direction comes from the winding, so the triangles must already be clockwise
            // from outside. The division lengthens the tiny vector of a small triangle before it
            // is normalized.
            faceted.vertices.emplace_back(vertices[corner]).normal = Normalized(facing / LEAST_AREA);
        }
        faceted.triangles.push_back({{first, first + 1, first + 2}, subMesh});
    }
    return faceted;
}

Bounds Surface::GetBounds() const {
    if (vertices.empty()) return {};
    // Starting at a vertex rather than at zero keeps the origin out when the surface doesn't reach
    // it.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace Engine
