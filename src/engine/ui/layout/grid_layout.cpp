/*
 * Arranges children in equal cells, row by row. The preferred sizes and the placement share one
 * count of columns and rows, so the height reported for a width fits what is later placed in it.
 */
#include "engine/ui/layout/grid_layout.h"

#include "engine/reflect/type.h"

namespace Engine {

void GridLayout::Reflect(Type<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayout::cellSize);
    type.Field("spacing", &GridLayout::spacing);
    type.Field("columns", &GridLayout::columns);
}

float GridLayout::PreferredWidth() const {
    return Extent(Shape(Cells().size(), INFINITY)).x + PaddingSize().x;
}

float GridLayout::PreferredHeight(float width) const {
    return Extent(Shape(Cells().size(), width - PaddingSize().x)).y + PaddingSize().y;
}

void GridLayout::Place(std::vector<Cell>& cells, Vector2 room) const {
    const Vector2Int shape = Shape(cells.size(), room.x);
    const Vector2 start = (room - Extent(shape)) * Bias();
    for (int i = 0; i < std::ssize(cells); ++i) {
        cells[i].corner = start + Vector2(i % shape.x, i / shape.x) * (cellSize + spacing);
        cells[i].size = cellSize;
    }
}

Vector2Int GridLayout::Shape(std::size_t count, float width) const {
    if (count == 0) return {};
    constexpr float SLACK = 0.01f;
    const int total = static_cast<int>(count);
    // A row of n cells has n - 1 gaps, so one more gap makes the division exact: width 320, cells
    // of 100 and spacing 10 give 330.01 / 110, so 3. The slack keeps a rounding error from losing
    // a column.
    const int fitting = FloorToInt((width + spacing.x + SLACK) / (cellSize.x + spacing.x));
    const int across = Clamp(columns > 0 ? columns : fitting, 1, total);
    // Rounds up: 7 cells in 3 columns take 9 / 3 = 3 rows.
    return {across, (total + across - 1) / across};
}

Vector2 GridLayout::Extent(Vector2Int shape) const {
    // Takes off the gap after the last cell. With no cells that would be negative, hence the floor
    // at zero.
    return glm::max(Vector2(shape) * (cellSize + spacing) - spacing, 0.0f);
}

}  // namespace Engine
