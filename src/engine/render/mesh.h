#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/reflect/type.h"

namespace Engine {

/// Triangles, wound clockwise, in one or more sub-meshes: made in code, or composed in data/meshes/NAME.json.
/// A vertex that the lists of normals, colours or texture coordinates do not reach faces -z, is white and
/// lies at (0, 0).
class Mesh : public Asset {
public:
    static constexpr int MAX_SUB_MESHES = 64;

    static void Reflect(Type<Mesh>& type);

    /// Leaves no vertices and one empty sub-mesh.
    void Clear();

    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<Vector3>& Normals() const { return normals; }
    const std::vector<Vector2>& Uvs() const { return uvs; }
    const std::vector<Color>& VertexColors() const { return colors; }
    /// How far the material's texture and colour apply at each vertex; fully where the list does not reach.
    const std::vector<float>& MaterialWeights() const { return materialWeights; }
    /// Throws when a triangle would lose a vertex: `Clear` first.
    void SetVertices(std::vector<Vector3> values);
    void SetNormals(std::vector<Vector3> values);
    void SetUvs(std::vector<Vector2> values);
    void SetVertexColors(std::vector<Color> values);
    void SetMaterialWeights(std::vector<float> values);

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    void SetSubMeshCount(int count);
    /// Three vertex indices a triangle.
    const std::vector<int>& Triangles(int subMesh = 0) const;
    /// Throws for a missing vertex or sub-mesh, or an incomplete triangle.
    void SetTriangles(std::vector<int> indices, int subMesh = 0);
    int TriangleCount() const;

    /// Gives each vertex the mean direction of the triangles that use it.
    void RecalculateNormals();
    /// Always current; of zero size without vertices.
    const Bounds& GetBounds() const { return bounds; }

    /// Changes with every edit.
    std::uint32_t Version() const { return version; }

    std::shared_ptr<Mesh> shadow;   ///< A coarser mesh that casts its shadow for it; may be none.
    std::shared_ptr<Mesh> distant;  ///< A coarser mesh that is drawn for it from afar; may be none.
    float distantFrom = 0.0f;       ///< How far from the camera that begins.

private:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<float> materialWeights;
    std::vector<std::vector<int>> subMeshes{1};
    Bounds bounds;
    std::uint32_t version = 0;
};

}  // namespace Engine
