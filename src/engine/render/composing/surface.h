#pragma once

#include <array>
#include <span>

#include "engine/render/mesh.h"

namespace Engine {

/// A mesh in a form that is easy to build and merge.
struct Surface {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        Color color;
        float materialWeight = 1.0f;
    };

    struct Triangle {
        std::array<int, 3> corners;
        int subMesh = 0;
    };

    /// With the defaults filled in where the mesh's lists are short.
    static Vertex VertexOf(const Mesh& mesh, std::size_t index);
    static Surface Of(const Mesh& mesh);
    void WriteTo(Mesh& mesh) const;

    int NextIndex() const { return static_cast<int>(vertices.size()); }
    /// Winds it to agree with the normals of its corners, and leaves out one without area.
    void AddTriangle(int a, int b, int c);
    /// Joins the vertices from `first` on, which form rows of `columns`.
    void AddGrid(int first, int columns);
    /// A flat, convex face with its own vertices, turned towards `outwards`.
    void AddFace(std::span<const Vector3> corners, Vector3 outwards);
    /// Throws when the result would be too large to draw.
    void Append(const Surface& other);

    Surface Placed(Vector3 position, Quaternion rotation, Vector3 scale) const;
    /// With every triangle shaded as the plane that it is.
    Surface Faceted() const;
    Bounds GetBounds() const;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

}  // namespace Engine
