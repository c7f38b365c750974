#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "foundation/orvane.h"

namespace Engine {
class MeshCollider;
}

namespace Orvane::Programming {

/// A vertex of a grid, in a chunk's space.
struct DensitySample {
    Vector3 position;
    float density = 0.0f;
};

/// Where the surface cuts the edge between a solid and an empty vertex.
Vector3 InterpolateVertex(const DensitySample& from, const DensitySample& to);

/// One block of a `DensityGrid`, with the mesh that shows it. Neighbours share a layer of vertices.
class GridChunk : public Component {
public:
    /// Meshes the block anew from the grid's densities.
    virtual void UpdateMesh() = 0;
    /// Destroys the mesh.
    void Unload();

protected:
    void AddMeshComponents(bool withCollider);
    /// Hands the finished mesh to the collider, if there is one.
    void UpdateCollider();

    Ref<MeshRenderer> m_Renderer;
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<Vector3> m_Vertices;  ///< Kept between rebuilds for its capacity.
    float m_ResolutionStep = 0.0f;    ///< The side of a cell.

private:
    Ref<MeshFilter> m_Filter;
    Ref<MeshCollider> m_MeshCollider;
};

}  // namespace Orvane::Programming
