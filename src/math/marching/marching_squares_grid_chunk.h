#pragma once

#include <array>
#include <initializer_list>

#include "math/marching/grid_chunk.h"

namespace Orvane::Programming::MarchingSquares {

class MarchingSquaresDepth;
class MarchingSquaresGrid;

/// Its faces are sub-mesh 0, with one picture stretched over the whole grid; walls are sub-mesh 1.
class MarchingSquaresGridChunk : public GridChunk {
public:
    /// `offset` is its first vertex in the grid and `size` its vertex counts.
    void Initialize(Vector2Int offset, Vector2Int size, float resolutionStep, MarchingSquaresGrid& grid);
    void UpdateMesh() override;

private:
    enum SubMesh { FACES, WALLS };
    using Corner = DensitySample;

    Vector3 GetChunkLocalVertexPosition(int x, int y) const;
    Vector2 GetUV(Vector3 position) const;
    Corner GetCorner(int x, int y) const;
    bool IsOnGridBorder(int x, int y) const;
    void MarchCell(int x, int y);

    // The shapes take a cell's corners clockwise, starting with a solid one.

    /// `a` alone is solid, between `b` and `c`.
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c);
    /// `a` and `b` are solid.
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    /// `c` alone is empty.
    void AddTrapezoid(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    void AddSlab(Vector3 a, Vector3 b, Vector3 c, Vector3 d, bool withWalls);

    /// Adds a triangle, a quad or a pentagon, moved by `shift` but textured as it is given.
    void Draw(SubMesh subMesh, std::initializer_list<Vector3> outline, Vector3 shift = {});
    void DrawWalls(std::initializer_list<std::array<Vector3, 4>> walls);
    void DrawBackFace(std::initializer_list<Vector3> outline);

    Ref<MarchingSquaresGrid> m_ParentGrid;
    Ref<MarchingSquaresDepth> m_DepthComponent;
    Vector3 m_DepthVector;
    Vector2Int m_Offset;
    Vector2Int m_Size;
    std::array<std::vector<int>, 2> m_Triangles;  ///< By `SubMesh`.
    std::vector<Vector2> m_UVs;
};

}  // namespace Orvane::Programming::MarchingSquares
