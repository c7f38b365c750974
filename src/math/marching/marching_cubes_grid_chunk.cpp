/*
 * Turns one block of the density lattice into triangles by marching cubes. `UpdateMesh` walks the
 * block's cells; `MarchCell` reads a cell's corners from the parent grid, cuts the edges between
 * solid and empty ones, and passes triples of cuts to `DrawTriangle`, which fills the lists that
 * then replace the mesh's content. `Initialize` must run first, as it sets the grid and creates
 * the mesh.
 */
#include "math/marching/marching_cubes_grid_chunk.h"

#include "math/marching/cube_cases.h"
#include "math/marching/marching_cubes_grid.h"

namespace Orvane::Programming::MarchingCubes {
namespace {

Vector3Int CornerOf(Vector3Int cell, int corner) {
    return cell + Vector3Int(CORNERS[corner][0], CORNERS[corner][1], CORNERS[corner][2]);
}

}  // namespace

void MarchingCubesGridChunk::Initialize(Vector3Int offset, Vector3Int size, float resolutionStep,
                                        int borderCase, MarchingCubesGrid& grid) {
    m_ParentGrid = grid;
    m_Offset = offset;
    m_Size = size;
    m_ResolutionStep = resolutionStep;
    m_BorderCase = borderCase;
    // This is the middle of the block: offset 5, 6 vertices and a step of 0.1 give (2.5 + 5) * 0.1
    // = 0.75. `MarchCell` subtracts it from each point, so it must be set before meshing.
    GetTransform().SetLocalPosition((Vector3(size - 1) * 0.5f + Vector3(offset)) * resolutionStep);
    AddMeshComponents(true);
}

void MarchingCubesGridChunk::UpdateMesh() {
    // There is no mesh before `Initialize` or after `Unload`.
    if (!m_Mesh) return;
    const MarchingCubesGrid& grid = *m_ParentGrid;
    m_Vertices.clear();
    m_Triangles.clear();

    // On the grid's faces one more layer of cells, reaching into the void, closes the surface.
    const auto touches = [&](int face) { return (m_BorderCase & face) != 0; };
    using enum MarchingCubesGrid::BorderCase;
    const Vector3Int first = m_Offset - Vector3Int(touches(MX), touches(MY), touches(MZ));
    // The size counts vertices: 6 of them from offset 0 make cells 0 to 4, hence the - 2. A high
    // face adds cell 5.
    const Vector3Int last = m_Offset + m_Size - 2 + Vector3Int(touches(X), touches(Y), touches(Z));
    ForEachInBox(first, last, [&](Vector3Int cell) { MarchCell(grid, cell); });

    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetTriangles(m_Triangles);
    m_Mesh->RecalculateNormals();
    UpdateCollider();
    m_Renderer->SetSharedMaterial(grid.Material());
    m_Renderer->shadows = grid.Shadows();
}

Vector3 MarchingCubesGridChunk::GetWorldVertex(const MarchingCubesGrid& grid, Vector3Int vertex) const {
    return Vector3(vertex) * m_ResolutionStep - grid.WorldSize() / 2.0f;
}

void MarchingCubesGridChunk::MarchCell(const MarchingCubesGrid& grid, Vector3Int cell) {
    std::array<float, std::size(CORNERS)> densities;
    int cellCase = 0;
    for (int corner = 0; corner < std::ssize(CORNERS); ++corner) {
        const Vector3Int vertex = CornerOf(cell, corner);
        densities[corner] = grid.GetVertex(vertex.x, vertex.y, vertex.z);
        // Each corner has its bit: solid corners 0 and 3 give 1 + 8 = 9, the index into both
        // tables.
        cellCase |= DensityGrid::GetVertexValue(densities[corner]) << corner;
    }
    if (EDGE_MAP[cellCase] == 0) return;

    const Vector3 origin = GetTransform().LocalPosition();
    const auto cornerAt = [&](int corner) {
        return DensitySample{GetWorldVertex(grid, CornerOf(cell, corner)) - origin, densities[corner]};
    };
    std::array<Vector3, std::size(EDGES)> cuts;
    for (int edge = 0; edge < std::ssize(EDGES); ++edge) {
        // Uncut edges get no point, so a triple may only name edges whose bit is set in
        // `EDGE_MAP`.
        if (EDGE_MAP[cellCase] >> edge & 1) {
            cuts[edge] = InterpolateVertex(cornerAt(EDGES[edge][0]), cornerAt(EDGES[edge][1]));
        }
    }

    const auto& edges = TRIANGULATION_MAP[cellCase];
    for (auto triple = edges.begin(); triple != edges.end(); triple += 3) {
        // Swapping the first two points reverses the table's winding, and so the side that the
        // triangle faces.
        DrawTriangle(cuts[triple[1]], cuts[triple[0]], cuts[triple[2]]);
    }
}

void MarchingCubesGridChunk::DrawTriangle(Vector3 a, Vector3 b, Vector3 c) {
    for (const Vector3& vertex : {a, b, c}) {
        // The index is taken before the push, so it names the vertex about to be added.
        m_Triangles.push_back(static_cast<int>(m_Vertices.size()));
        m_Vertices.push_back(vertex);
    }
}

}  // namespace Orvane::Programming::MarchingCubes
