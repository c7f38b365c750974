#pragma once

#include <set>
#include <vector>

#include "engine/render/renderer.h"
#include "foundation/orvane.h"

namespace Orvane::Programming {

class GridChunk;

/// What the marching-cubes and marching-squares grids share: a lattice of densities centred on the object,
/// split into chunks that are meshed one by one. A flat grid is a lattice with a single layer.
class DensityGrid : public Component {
public:
    static constexpr float DEFAULT_VALUE = 2.0f;  ///< The density of untouched matter.
    static constexpr float SURFACE_VALUE = 1.0f;  ///< A vertex is solid from this density up.

    static void Reflect(Type<DensityGrid>& type);

    /// 1 for a solid density, else 0.
    static int GetVertexValue(float value) { return value >= SURFACE_VALUE; }

    const std::shared_ptr<Engine::Material>& Material() const { return m_Material; }

    /// Rebuilds the chunks that edits have touched.
    virtual void UpdateGrid();
    /// Makes the next `UpdateGrid` rebuild everything.
    void RefreshAllChunks();
    /// Destroys the meshes and the grid's object.
    void Unload();
    /// The mean centre of the child renderers that show something; not a number when none does.
    Vector3 GetCenter() const;

    // Read by `Initialize`.
    int m_Resolution = 10;                  ///< Cells per world unit.
    int m_MaxChunkSize = 5;                 ///< Cells per chunk along each axis.
    float m_RoundedRectangleRadius = 0.0f;  ///< Above 0, the borders are rounded.
    std::shared_ptr<Engine::Material> m_Material;

protected:
    /// The vertices needed along a side. Throws `std::invalid_argument` for settings that give it no cell.
    int VertexCount(float worldLength) const;
    /// Replaces the lattice and its chunks.
    void BuildLattice(Vector3Int dimensions);
    /// The side of a cell.
    float ResolutionStep() const { return 1.0f / static_cast<float>(m_Resolution); }

    bool Contains(Vector3Int vertex) const {
        return glm::all(glm::greaterThanEqual(vertex, Vector3Int(0))) &&
               glm::all(glm::lessThan(vertex, m_MapDimensions));
    }
    int IndexOf(Vector3Int vertex) const { return FlatIndex(vertex, m_MapDimensions); }
    /// Marks every chunk that reads a vertex of this box, whose corners are both included.
    void MarkDirty(Vector3Int first, Vector3Int last);

    Vector3Int m_MapDimensions;  ///< Vertex counts.
    std::vector<float> m_VertexMap;

private:
    /// Sets up the new "Chunk" object, given its first vertex and its vertex counts.
    virtual GridChunk& InstantiateChunk(SceneObject& object, Vector3Int offset, Vector3Int size) = 0;

    static int FlatIndex(Vector3Int at, Vector3Int size) { return at.x + (at.y + at.z * size.y) * size.x; }

    int cellsPerChunk = 1;  ///< `m_MaxChunkSize` as it was when the chunks were made.
    Vector3Int m_ChunkArraySize;
    std::vector<Ref<GridChunk>> m_Chunks;
    std::set<int> m_DirtyChunks;  ///< Indices into `m_Chunks`.
};

/// Visits the points from `first` to `last`, both included, with x changing fastest.
template <class Visitor>
void ForEachInBox(Vector3Int first, Vector3Int last, const Visitor& visit) {
    for (int z = first.z; z <= last.z; ++z) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) visit(Vector3Int(x, y, z));
        }
    }
}

}  // namespace Orvane::Programming
