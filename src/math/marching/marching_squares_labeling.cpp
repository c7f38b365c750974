/*
 * Splits the grid's matter into connected regions by flood fill. AddLabel wipes the previous
 * result, then scans the vertices row by row and starts a flood at each piece of matter that has
 * no label yet. The label map and the regions' vertex lists are written together, so they agree
 * once the scan is done.
 */
#include "math/marching/marching_squares_labeling.h"

#include <fmt/format.h>

namespace Orvane::Programming::MarchingSquares {
namespace {

const Vector2Int FOUR_CONNECTIVITY[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

}  // namespace

Rect MarchingSquaresLabeling::LabelData::GetRect() const {
    const Vector2 corner = glm::max(m_Min - 1.0f, 0.0f);
    const Vector2 size = glm::min(m_Max + 2.0f, Vector2(m_Parent->MapDimensions())) - m_Min;
    return {corner.x, corner.y, size.x, size.y};
}

void MarchingSquaresLabeling::LabelData::AddVertex(Vector2Int vertex) {
    m_Min = glm::min(m_Min, Vector2(vertex));
    m_Max = glm::max(m_Max, Vector2(vertex));
    m_Vertices.push_back(vertex);
}

void MarchingSquaresLabeling::LabelData::Clear() {
    // Reversed extremes make the first vertex added set both bounds.
    m_Min = Vector2(FAR);
    m_Max = Vector2(-FAR);
    m_Vertices.clear();
}

void MarchingSquaresLabeling::Initialize() {
    m_LabelMap.assign(m_MapDimensions.x * m_MapDimensions.y, DEFAULT_LABEL);
}

void MarchingSquaresLabeling::AddLabel() {
    ResetLabel();
    int nextLabel = 1;
    for (int y = 0; y < m_MapDimensions.y; ++y) {
        for (int x = 0; x < m_MapDimensions.x; ++x) {
            if (IsUnlabelledMatter({x, y})) {
                // The flood labels the whole region before the scan goes on, so the number rises
                // once per region. A single row of matter, void, matter becomes 1, 0, 2.
                ReviewNeighbours({x, y}, nextLabel++);
            } else if (GetLabel(x, y) == DEFAULT_LABEL) {
                SetLabel({x, y}, 0);
            }
        }
    }
}

std::string MarchingSquaresLabeling::GetDebugString(int x, int y) const {
    return fmt::format("L{}\n", GetLabel(x, y));
}

void MarchingSquaresLabeling::SetLabel(Vector2Int vertex, int label) {
    m_LabelMap[m_Grid->VertexIndex(vertex.x, vertex.y)] = label;
}

bool MarchingSquaresLabeling::IsUnlabelledMatter(Vector2Int vertex) const {
    // Tested first, because GetLabel throws for an index outside the grid and the flood asks about
    // neighbours beyond the edge.
    const bool inside =
        vertex.x >= 0 && vertex.y >= 0 && vertex.x < m_MapDimensions.x && vertex.y < m_MapDimensions.y;
    return inside && GetLabel(vertex.x, vertex.y) == DEFAULT_LABEL &&
           m_Grid->GetVertexValue(vertex.x, vertex.y) == 1.0f;
}

void MarchingSquaresLabeling::ResetLabel() {
    std::ranges::fill(m_LabelMap, DEFAULT_LABEL);
    for (auto& [label, region] : m_LabelDataDictionary) region.Clear();
}

void MarchingSquaresLabeling::ReviewNeighbours(Vector2Int start, int label) {
    // A region left from an earlier update is reused, and ResetLabel has already emptied it;
    // otherwise a new one is made.
    LabelData& region = m_LabelDataDictionary.try_emplace(label, *m_Grid, label).first->second;
    const auto claim = [&](Vector2Int vertex) {
        // Labelling on entry to the queue, not on leaving it, keeps a vertex from being queued
        // twice by two neighbours.
        SetLabel(vertex, label);
        region.AddVertex(vertex);
    };

    claim(start);
    // The region's own list is the queue of the breadth-first search.
    for (int oldest = 0; oldest < region.Count(); ++oldest) {
        const Vector2Int vertex(region[oldest]);
        for (const Vector2Int& offset : FOUR_CONNECTIVITY) {
            if (IsUnlabelledMatter(vertex + offset)) claim(vertex + offset);
        }
    }
}

}  // namespace Orvane::Programming::MarchingSquares
