#pragma once

#include <string>

#include "math/marching/marching_squares_grid.h"

namespace Orvane::Programming::MarchingSquares {

/// An add-on of the `MarchingSquaresGrid` on the same object.
class MarchingSquaresComponent : public Component {
public:
    /// The grid calls it whenever it is built.
    void _Initialize(MarchingSquaresGrid& grid) {
        m_Grid = grid;
        m_MapDimensions = grid.MapDimensions();
        Initialize();
    }

    virtual void Initialize() = 0;
    /// Runs at each update of the grid, before its chunks are rebuilt.
    virtual void UpdateGrid() = 0;
    virtual std::string GetDebugString(int x, int y) const = 0;

protected:
    Ref<MarchingSquaresGrid> m_Grid;
    Vector2Int m_MapDimensions;
};

}  // namespace Orvane::Programming::MarchingSquares
