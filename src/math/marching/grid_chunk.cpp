/*
 * Gives a chunk its mesh, filter, renderer and optional collider, and places surface points on
 * cell edges for the meshing code.
 */
#include "math/marching/grid_chunk.h"

#include "engine/physics/collider.h"
#include "math/marching/density_grid.h"

namespace Orvane::Programming {

Vector3 InterpolateVertex(const DensitySample& from, const DensitySample& to) {
    // Densities 2 and 0.5 are cut two thirds of the way along, at (1 - 2) / (0.5 - 2).
    return Lerp(from.position, to.position,
                InverseLerp(from.density, to.density, DensityGrid::SURFACE_VALUE));
}

void GridChunk::Unload() {
    // Resetting first makes `UpdateCollider` hand over a null mesh.
    m_Mesh.reset();
    if (m_Filter) m_Filter->mesh.reset();
    UpdateCollider();
}

void GridChunk::AddMeshComponents(bool withCollider) {
    m_Mesh = std::make_shared<Mesh>();
    m_Filter = GetObject().AddComponent<MeshFilter>();
    m_Filter->mesh = m_Mesh;
    m_Renderer = GetObject().AddComponent<MeshRenderer>();
    if (withCollider) m_MeshCollider = GetObject().AddComponent<MeshCollider>();
}

void GridChunk::UpdateCollider() {
    if (m_MeshCollider) m_MeshCollider->SetSharedMesh(m_Mesh);
}

}  // namespace Orvane::Programming
