#pragma once

#include "math/marching/grid_chunk.h"

namespace Orvane::Programming::MarchingCubes {

class MarchingCubesGrid;

class MarchingCubesGridChunk : public GridChunk {
public:
    /// `offset` is its first vertex in the grid, `size` its vertex counts, and `borderCase` a sum of
    /// `MarchingCubesGrid::BorderCase` flags.
    void Initialize(Vector3Int offset, Vector3Int size, float resolutionStep, int borderCase,
                    MarchingCubesGrid& grid);
    void UpdateMesh() override;

private:
    /// Where a vertex of the grid lies in the grid's space.
    Vector3 GetWorldVertex(const MarchingCubesGrid& grid, Vector3Int vertex) const;
    void MarchCell(const MarchingCubesGrid& grid, Vector3Int cell);
    void DrawTriangle(Vector3 a, Vector3 b, Vector3 c);

    Ref<MarchingCubesGrid> m_ParentGrid;
    Vector3Int m_Offset;
    Vector3Int m_Size;
    int m_BorderCase = 0;
    std::vector<int> m_Triangles;
};

}  // namespace Orvane::Programming::MarchingCubes
