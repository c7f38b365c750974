#pragma once

#include <limits>
#include <map>

#include "math/marching/marching_squares_component.h"

namespace Orvane::Programming::MarchingSquares {

/// Numbers the connected regions of matter at each update of the grid, to tell apart the pieces that digging
/// cuts loose. Regions count from 1 in row order, 0 is the void, and diagonal neighbours do not connect.
class MarchingSquaresLabeling : public MarchingSquaresComponent {
public:
    static constexpr int DEFAULT_LABEL = -1;  ///< Not visited yet.

    /// One region. It stays, empty, when its label falls out of use.
    class LabelData {
    public:
        LabelData(MarchingSquaresGrid& squareGrid, int label) : m_Label(label), m_Parent(squareGrid) {}

        int Label() const { return m_Label; }
        int Count() const { return static_cast<int>(m_Vertices.size()); }
        /// Its vertices in the order they were flooded.
        Vector2 operator[](int index) const { return m_Vertices.at(index); }
        /// The block of vertices around it, from one before its first column and row.
        Rect GetRect() const;

        void AddVertex(Vector2Int vertex);
        void Clear();

    private:
        static constexpr float FAR = std::numeric_limits<float>::max();

        int m_Label;
        Ref<MarchingSquaresGrid> m_Parent;
        std::vector<Vector2Int> m_Vertices;
        Vector2 m_Min{FAR};
        Vector2 m_Max{-FAR};
    };

    void Initialize() override;
    void UpdateGrid() override { AddLabel(); }
    std::string GetDebugString(int x, int y) const override;

    /// As of the last update. Throws `std::out_of_range` for an index outside the grid.
    int GetLabel(int x, int y) const { return m_LabelMap[m_Grid->VertexIndex(x, y)]; }
    const std::map<int, LabelData>& Regions() const { return m_LabelDataDictionary; }

private:
    void SetLabel(Vector2Int vertex, int label);
    bool IsUnlabelledMatter(Vector2Int vertex) const;
    /// Labels every vertex anew.
    void AddLabel();
    void ResetLabel();
    /// Floods the region that holds `start`.
    void ReviewNeighbours(Vector2Int start, int label);

    std::vector<int> m_LabelMap;
    std::map<int, LabelData> m_LabelDataDictionary;
};

}  // namespace Orvane::Programming::MarchingSquares
