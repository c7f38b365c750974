#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Reflect(Type<GridLayout>& type);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    Vector2 cellSize{100.0f};
    Vector2 spacing;
    int columns = 0;  ///< 0 for as many as fit.

private:
    void Place(std::vector<Cell>& cells, Vector2 room) const override;
    /// The columns and rows that `count` cells take in that width.
    Vector2Int Shape(std::size_t count, float width) const;
    Vector2 Extent(Vector2Int shape) const;
};

}  // namespace Engine
