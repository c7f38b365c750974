/*
 * Turns a rectangle of the grid's density samples into a mesh of flat shapes, with optional walls
 * and back faces that give it depth. Initialize places the chunk and has to run before UpdateMesh,
 * which marches over the cells. MarchCell picks a shape by which corners are solid, the shape
 * methods work out the outlines, and these end up in Draw. Draw appends to the vertex, UV and
 * index lists that UpdateMesh empties beforehand and hands to the mesh afterwards. Without a depth
 * component, walls and back faces are dropped.
 */
#include "math/marching/marching_squares_grid_chunk.h"

#include "math/marching/marching_squares_depth.h"

namespace Orvane::Programming::MarchingSquares {
namespace {

/// The triangles of an outline, by its number of corners less three.
const std::initializer_list<int> TRIANGULATIONS[] = {
    {0, 1, 2}, {0, 1, 2, 0, 2, 3}, {0, 1, 2, 2, 4, 0, 2, 3, 4}};

}  // namespace

void MarchingSquaresGridChunk::Initialize(Vector2Int offset, Vector2Int size, float resolutionStep,
                                          MarchingSquaresGrid& grid) {
    m_ParentGrid = grid;
    m_DepthComponent = grid.GetComponent<MarchingSquaresDepth>();
    m_Offset = offset;
    m_Size = size;
    m_ResolutionStep = resolutionStep;

    // The chunk's origin is the middle of its vertices, measured from the middle of the grid. With
    // offset 4, size 5 and a step of 0.5, that is (4 + 2) * 0.5 = 3 along an axis, less 4 in a
    // grid 8 wide, so -1.
    const Vector2 middle = (Vector2(offset) + Vector2(size - 1) / 2.0f) * resolutionStep;
    GetTransform().SetLocalPosition({middle - grid.WorldSize() / 2.0f, 0.0f});
    AddMeshComponents(grid.AddCollider());
    m_Renderer->shadows = grid.CastShadows();
}

void MarchingSquaresGridChunk::UpdateMesh() {
    if (!m_Mesh) return;
    m_Vertices.clear();
    m_UVs.clear();
    for (std::vector<int>& indices : m_Triangles) indices.clear();
    if (m_DepthComponent) m_DepthVector = m_DepthComponent->DepthVector();

    // Cells lie between vertices, so 5 by 5 vertices make 4 by 4 cells.
    for (int y = 0; y < m_Size.y - 1; ++y) {
        for (int x = 0; x < m_Size.x - 1; ++x) MarchCell(x, y);
    }

    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetUvs(m_UVs);
    m_Mesh->SetTriangles(m_Triangles[FACES], FACES);
    // Assigning a new list at each update keeps the depth material added below from piling up.
    // That one must come second, to match the index of the wall sub-mesh.
    m_Renderer->materials = {m_ParentGrid->Material()};
    if (m_DepthComponent) {
        m_Mesh->SetSubMeshCount(2);
        m_Mesh->SetTriangles(m_Triangles[WALLS], WALLS);
        m_Mesh->RecalculateNormals();
        m_Renderer->materials.push_back(m_DepthComponent->DepthMaterial());
    }
    UpdateCollider();
}

Vector3 MarchingSquaresGridChunk::GetChunkLocalVertexPosition(int x, int y) const {
    return {(Vector2(x, y) - Vector2(m_Size - 1) / 2.0f) * m_ResolutionStep, 0.0f};
}

// Undoes the placement made in Initialize: local x -1 in a chunk at -1, in a grid 8 wide, gives
// (-2 + 4) / 8 = 0.25. The z coordinate is dropped, so depth does not move the picture.
Vector2 MarchingSquaresGridChunk::GetUV(Vector3 position) const {
    const Vector2 worldSize = m_ParentGrid->WorldSize();
    return (Vector2(position + GetTransform().LocalPosition()) + worldSize / 2.0f) / worldSize;
}

DensitySample MarchingSquaresGridChunk::GetCorner(int x, int y) const {
    return {GetChunkLocalVertexPosition(x, y), m_ParentGrid->GetVertex(m_Offset.x + x, m_Offset.y + y)};
}

bool MarchingSquaresGridChunk::IsOnGridBorder(int x, int y) const {
    const Vector2Int cell = m_Offset + Vector2Int(x, y);
    // Ten vertices along an axis make cells 0 to 8, hence the 2.
    const Vector2Int lastCell = m_ParentGrid->MapDimensions() - 2;
    return cell.x == 0 || cell.y == 0 || cell.x == lastCell.x || cell.y == lastCell.y;
}

// Each solid corner adds its own power of two to the case number. With only the top right one
// empty, 1 + 2 + 4 = 7 picks the trapezoid that takes that corner third. A wholly empty cell gives
// 0, which has no case and draws nothing.
void MarchingSquaresGridChunk::MarchCell(int x, int y) {
    const Corner bl = GetCorner(x, y), br = GetCorner(x + 1, y);
    const Corner tl = GetCorner(x, y + 1), tr = GetCorner(x + 1, y + 1);
    const auto solid = [](const Corner& corner) { return DensityGrid::GetVertexValue(corner.density); };

    // clang-format off
    switch (solid(bl) + 2 * solid(br) + 4 * solid(tl) + 8 * solid(tr)) {
        case 1:  AddTriangle(bl, tl, br); break;
        case 2:  AddTriangle(br, bl, tr); break;
        case 3:  AddQuad(br, bl, tl, tr); break;
        case 4:  AddTriangle(tl, tr, bl); break;
        case 5:  AddQuad(bl, tl, tr, br); break;
        // Solid corners on a diagonal stay two separate triangles, here and in case 9, just as the
        // labelling does not join diagonal neighbours.
        case 6:  AddTriangle(br, bl, tr); AddTriangle(tl, tr, bl); break;
        case 7:  AddTrapezoid(bl, tl, tr, br); break;
        case 8:  AddTriangle(tr, br, tl); break;
        case 9:  AddTriangle(bl, tl, br); AddTriangle(tr, br, tl); break;
        case 10: AddQuad(tr, br, bl, tl); break;
        case 11: AddTrapezoid(br, bl, tl, tr); break;
        case 12: AddQuad(tl, tr, br, bl); break;
        case 13: AddTrapezoid(tl, tr, br, bl); break;
        case 14: AddTrapezoid(tr, br, bl, tl); break;
        case 15: AddSlab(bl.position, tl.position, tr.position, br.position, IsOnGridBorder(x, y)); break;
    }
    // clang-format on
}

// As in the other shapes, InterpolateVertex is given the empty corner first and the solid one
// second. The back face lists the outline in reverse, so that it faces the other way.
void MarchingSquaresGridChunk::AddTriangle(const Corner& a, const Corner& b, const Corner& c) {
    const Vector3 pa = a.position, pb = InterpolateVertex(b, a), pc = InterpolateVertex(c, a);
    const Vector3 depth = m_DepthVector;
    Draw(FACES, {pa, pb, pc});
    DrawWalls({{pc, pb, pb + depth, pc + depth},
               {pa + depth, pb + depth, pb, pa},
               {pa + depth, pa, pc, pc + depth}});
    DrawBackFace({pa, pc, pb});
}

void MarchingSquaresGridChunk::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    AddSlab(a.position, b.position, InterpolateVertex(c, b), InterpolateVertex(d, a), true);
}

void MarchingSquaresGridChunk::AddTrapezoid(const Corner& a, const Corner& b, const Corner& c,
                                            const Corner& d) {
    const Vector3 pa = a.position, pb = b.position, pd = d.position;
    const Vector3 pcb = InterpolateVertex(c, b), pcd = InterpolateVertex(c, d);
    const Vector3 depth = m_DepthVector;
    Draw(FACES, {pa, pb, pcb, pcd, pd});
    DrawWalls({{pa + depth, pb + depth, pb, pa},
               {pa + depth, pa, pd, pd + depth},
               {pd + depth, pd, pcd, pcd + depth},
               {pcb, pcb + depth, pcd + depth, pcd},
               {pb, pb + depth, pcb + depth, pcb}});
    DrawBackFace({pb, pa, pd, pcd, pcb});
}

void MarchingSquaresGridChunk::AddSlab(Vector3 a, Vector3 b, Vector3 c, Vector3 d, bool withWalls) {
    const Vector3 depth = m_DepthVector;
    Draw(FACES, {a, b, c, d});
    // A full cell inside the grid borders other cells on all sides and goes without walls. One on
    // the grid's border gets all four, the inward ones included.
    if (withWalls) {
        DrawWalls({{b, b + depth, c + depth, c},
                   {d, c, c + depth, d + depth},
                   {a + depth, b + depth, b, a},
                   {a + depth, a, d, d + depth}});
    }
    DrawBackFace({b, a, d, c});
}

void MarchingSquaresGridChunk::Draw(SubMesh subMesh, std::initializer_list<Vector3> outline, Vector3 shift) {
    // Read before the vertices are added, as the indices count from here: a quad drawn after 10
    // vertices gets 10, 11, 12, 10, 12, 13. Shapes share no vertices. The table covers outlines of
    // 3 to 5 corners only.
    const int first = static_cast<int>(m_Vertices.size());
    for (const int index : TRIANGULATIONS[outline.size() - 3]) m_Triangles[subMesh].push_back(first + index);
    for (const Vector3& position : outline) {
        m_Vertices.push_back(position + shift);
        // Walls get a UV too, since the list must stay as long as the vertex list.
        m_UVs.push_back(subMesh == FACES ? GetUV(position) : Vector2());
    }
}

void MarchingSquaresGridChunk::DrawWalls(std::initializer_list<std::array<Vector3, 4>> walls) {
    if (!m_DepthComponent) return;
    for (const auto& [a, b, c, d] : walls) Draw(WALLS, {a, b, c, d});
}

void MarchingSquaresGridChunk::DrawBackFace(std::initializer_list<Vector3> outline) {
    if (m_DepthComponent && m_DepthComponent->BackFaces()) Draw(FACES, outline, m_DepthVector);
}

}  // namespace Orvane::Programming::MarchingSquares
