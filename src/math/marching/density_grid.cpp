/*
 * Keeps a lattice of density values and the chunk objects that mesh it. VertexCount turns a side's
 * length into vertices, and BuildLattice replaces the map and the chunks for such dimensions.
 * MarkDirty then notes the chunks that a range of changed vertices touches, and UpdateGrid
 * rebuilds just those. Dirty entries are indices into m_Chunks, so the two are cleared together.
 */
#include "math/marching/density_grid.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "math/marching/grid_chunk.h"

namespace Orvane::Programming {
namespace {

/// A side that overshoots a whole number of cells by less than this gets no cell for the rest.
constexpr float CELL_TOLERANCE = 0.0001f;
// Limits a single side as well as the whole lattice, so that counts and indices fit in an int.
constexpr int MAX_VERTEX_COUNT = 1 << 28;

}  // namespace

void DensityGrid::Reflect(Type<DensityGrid>& type) {
    type.Field("m_Resolution", &DensityGrid::m_Resolution);
    type.Field("m_MaxChunkSize", &DensityGrid::m_MaxChunkSize);
    type.Field("m_RoundedRectangleRadius", &DensityGrid::m_RoundedRectangleRadius);
    type.Field("m_Material", &DensityGrid::m_Material);
    type.Method("UpdateGrid", &DensityGrid::UpdateGrid);
    type.Method("RefreshAllChunks", &DensityGrid::RefreshAllChunks);
    type.Method("Unload", &DensityGrid::Unload);
    type.Method("GetCenter", &DensityGrid::GetCenter);
}

void DensityGrid::UpdateGrid() {
    for (const int index : m_DirtyChunks) {
        if (m_Chunks[index]) m_Chunks[index]->UpdateMesh();
    }
    m_DirtyChunks.clear();
}

// Only marks the chunks; their meshes change at the next UpdateGrid.
void DensityGrid::RefreshAllChunks() {
    MarkDirty(Vector3Int(0), m_MapDimensions - 1);
}

void DensityGrid::Unload() {
    // The list is emptied before the first chunk unloads, so nothing that happens during the loop
    // can alter what it walks over.
    for (const Ref<GridChunk>& chunk : std::exchange(m_Chunks, {})) {
        if (chunk) chunk->Unload();
    }
    m_ChunkArraySize = {};
    m_DirtyChunks.clear();
    GetObject().Destroy();
}

Vector3 DensityGrid::GetCenter() const {
    Vector3 sum;
    int count = 0;
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = renderer->GetBounds();
        // A renderer with empty bounds would pull the average towards a place where nothing is
        // drawn.
        if (bounds.Size() == Vector3()) continue;
        sum += bounds.Center();
        ++count;
    }
    // Without any visible mesh the result is NaN, which a caller must test with isnan, as it
    // equals nothing.
    return count > 0 ? sum / static_cast<float>(count) : Vector3(std::numeric_limits<float>::quiet_NaN());
}

int DensityGrid::VertexCount(float worldLength) const {
    const float cells = worldLength * static_cast<float>(m_Resolution);
    const float roundingError = cells * std::numeric_limits<float>::epsilon();
    // At resolution 10, a length of 2.000005 gives 20.00005 cells and stays at 20, while 2.05
    // gives 20.5 and becomes 21. The allowance grows with the float error of long sides, and its
    // cap of a half keeps it from swallowing whole cells.
    const int wholeCells = CeilToInt(cells - std::min(CELL_TOLERANCE + roundingError, 0.5f));
    if (m_Resolution <= 0 || wholeCells <= 0) {
        throw std::invalid_argument(fmt::format("A grid's size and resolution must be above 0, not {} and {}",
                                                worldLength, m_Resolution));
    }
    // A row of n cells has n + 1 vertices. The cap prevents overflow, yet still leaves a side long
    // enough for BuildLattice to refuse.
    return std::min(wholeCells, MAX_VERTEX_COUNT) + 1;
}

void DensityGrid::BuildLattice(Vector3Int dimensions) {
    if (m_MaxChunkSize <= 0) {
        throw std::invalid_argument(
            fmt::format("A grid's chunk size must be above 0, not {}", m_MaxChunkSize));
    }
    // Multiplied as doubles, since the product could overflow an int. Both checks come before any
    // change, so a refused size leaves the old grid as it was.
    if (1.0 * dimensions.x * dimensions.y * dimensions.z > MAX_VERTEX_COUNT) {
        throw std::invalid_argument("The grid is too large for its resolution");
    }

    // Looking at the children also finds the chunks that came along when a live grid was copied.
    for (Transform* child : std::vector(GetTransform().Children())) {
        if (!child->GetComponent<GridChunk>()) continue;
        // Deactivated first, so that old chunks do not show beside the new ones should the
        // destruction take effect later.
        child->GetObject().SetActive(false);
        child->GetObject().Destroy();
    }
    m_Chunks.clear();
    m_DirtyChunks.clear();

    m_MapDimensions = dimensions;
    m_VertexMap.assign(dimensions.x * dimensions.y * dimensions.z, 0.0f);
    cellsPerChunk = m_MaxChunkSize;
    // Rounds the number of cells up to whole chunks: with 8 cells per chunk, 17 vertices make 15 /
    // 8 + 1 = 2 chunks and 18 make 3.
    m_ChunkArraySize = glm::max(dimensions - 2, 0) / cellsPerChunk + 1;
    ForEachInBox(Vector3Int(0), m_ChunkArraySize - 1, [&](Vector3Int chunk) {
        const Vector3Int offset = chunk * cellsPerChunk;
        SceneObject& object = SceneObject::Create("Chunk", GetTransform());
        object.SetLayer(GetObject().Layer());
        // Neighbours share a layer of vertices: with 8 cells per chunk, the first covers 0 to 8
        // and the second starts at 8. The order of this list must match FlatIndex, because
        // UpdateGrid looks chunks up by it.
        m_Chunks.push_back(
            InstantiateChunk(object, offset, glm::min(dimensions - 1 - offset, cellsPerChunk) + 1));
    });
}

// Both ends are included. With 8 cells per chunk, vertex 8 alone marks chunks (8 - 1) / 8 = 0 and
// 8 / 8 = 1.
void DensityGrid::MarkDirty(Vector3Int first, Vector3Int last) {
    if (glm::any(glm::greaterThan(first, last))) return;
    // A vertex on the layer between two chunks is also the last of the lower one.
    const Vector3Int firstChunk = glm::max(first - 1, 0) / cellsPerChunk;
    // The grid's last vertex can point past the last chunk: 16 / 8 = 2 when 17 vertices make only
    // chunks 0 and 1.
    const Vector3Int lastChunk = glm::min(last / cellsPerChunk, m_ChunkArraySize - 1);
    ForEachInBox(firstChunk, lastChunk,
                 [&](Vector3Int chunk) { m_DirtyChunks.insert(FlatIndex(chunk, m_ChunkArraySize)); });
}

}  // namespace Orvane::Programming
