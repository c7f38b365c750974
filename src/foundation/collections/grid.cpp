/*
 * Builds the cells of a grid in one flat array, column after column, and rejects sizes that do not
 * fit.
 */
#include "foundation/collections/grid.h"

#include <stdexcept>

namespace Orvane {

Grid::Grid(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("A grid cannot have a negative size");
    // Widened before multiplying, so that 50000 by 50000 does not overflow an int.
    cells.resize(static_cast<std::size_t>(width) * height);
}

Grid::Grid(std::initializer_list<std::initializer_list<float>> columns)
    : width(static_cast<int>(columns.size())) {
    // The first column sets the height for all. An empty list leaves a grid of 0 by 0.
    if (width > 0) height = static_cast<int>(columns.begin()->size());
    for (const std::initializer_list<float> column : columns) {
        if (std::ssize(column) != height)
            throw std::invalid_argument("The columns of a grid differ in length");
        cells.insert(cells.end(), column);
    }
}

void Grid::ThrowOutside() {
    throw std::out_of_range("The cell is outside the grid");
}

}  // namespace Orvane
