/*
 * Stores a mesh's lists and keeps its triangle indices, bounds and version in step with them. Each
 * list setter replaces a whole list and raises the version, by which a holder of an older number
 * can tell that something changed. Vertices go in before the triangles that use them, because
 * indices are checked against the vertices present.
 */
#include "engine/render/mesh.h"

#include "engine/render/composing/mesh_part.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

// The cast turns a negative index into a huge one, so a single comparison rejects both -1 and
// `vertexCount` itself.
void CheckIndices(const std::vector<int>& indices, std::size_t vertexCount) {
    const auto isMissing = [&](int index) { return static_cast<std::size_t>(index) >= vertexCount; };
    if (std::ranges::any_of(indices, isMissing)) throw std::out_of_range("a triangle uses a missing vertex");
}

}  // namespace

void Mesh::Reflect(Type<Mesh>& type) {
    type.Mark(AssetFiles("meshes"));
    // Parts are merged as they are read, and not kept.
    type.State(
        "parts", [](Mesh&) { return std::vector<MeshPart>(); },
        [](Mesh& self, const std::vector<MeshPart>& parts) { ComposeMesh(parts, self); });
    type.Field("shadow", &Mesh::shadow);
    type.Field("distant", &Mesh::distant);
    type.Field("distantFrom", &Mesh::distantFrom);
    type.State("triangleCount", &Mesh::TriangleCount);
}

// The triangles must go first: `SetVertices` would throw while any of them still used a vertex. It
// also resets the bounds and raises the version.
void Mesh::Clear() {
    subMeshes.assign(1, {});
    normals.clear();
    uvs.clear();
    colors.clear();
    materialWeights.clear();
    SetVertices({});
}

void Mesh::SetVertices(std::vector<Vector3> values) {
    // Stored triangles already fit the present vertices, so only a shorter list needs the check.
    // It comes before any change, and a throw leaves the mesh as it was.
    if (values.size() < vertices.size()) {
        for (const std::vector<int>& indices : subMeshes) CheckIndices(indices, values.size());
    }
    vertices = std::move(values);
    // The box grows from the first vertex, so it takes in no point outside the mesh.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices.front(), vertices.front()};
    for (const Vector3& vertex : vertices) bounds.Include(vertex);
    ++version;
}

void Mesh::SetNormals(std::vector<Vector3> values) {
    normals = std::move(values);
    ++version;
}

void Mesh::SetUvs(std::vector<Vector2> values) {
    uvs = std::move(values);
    ++version;
}

void Mesh::SetVertexColors(std::vector<Color> values) {
    colors = std::move(values);
    ++version;
}

void Mesh::SetMaterialWeights(std::vector<float> values) {
    materialWeights = std::move(values);
    ++version;
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1 || count > MAX_SUB_MESHES) throw std::out_of_range("a mesh has 1 to 64 sub-meshes");
    // Shrinking drops the last sub-meshes with their triangles; growing adds empty ones.
    subMeshes.resize(count);
    ++version;
}

const std::vector<int>& Mesh::Triangles(int subMesh) const {
    return subMeshes.at(subMesh);
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (indices.size() % 3 != 0) throw std::invalid_argument("a triangle takes three indices");
    CheckIndices(indices, vertices.size());
    subMeshes.at(subMesh) = std::move(indices);
    ++version;
}

int Mesh::TriangleCount() const {
    std::size_t count = 0;
    for (const std::vector<int>& indices : subMeshes) count += indices.size() / 3;
    return static_cast<int>(count);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size());
    for (const std::vector<int>& indices : subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // The cross product is as long as twice the triangle's area, so large triangles weigh
            // more in the sum. Corners (0,0,0), (0,1,0), (1,0,0) give (0,0,-1).
            const Vector3 facing = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            for (const int corner : {a, b, c}) sums[corner] += facing;
        }
    }
    // Tiny triangles still have a direction, which `Normalized` would give up on.
    for (Vector3& sum : sums) {
        // A vertex that no triangle uses keeps a zero normal instead of being divided by zero.
        if (const float length = glm::length(sum); length > 0.0f) sum /= length;
    }
    SetNormals(std::move(sums));
}

}  // namespace Engine
