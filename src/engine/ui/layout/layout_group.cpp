/*
 * Collects the children that take part, has the derived class work out their corners and sizes,
 * and writes these to the rectangles only when they differ from the last result.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/reflect/type.h"

namespace Engine {

void LayoutGroup::Reflect(Type<LayoutGroup>& type) {
    type.Base<LayoutController>();
    type.Field("padding", &LayoutGroup::padding);
    type.Field("alignment", &LayoutGroup::alignment);
}

std::vector<LayoutGroup::Cell> LayoutGroup::Cells() const {
    std::vector<Cell> cells;
    cells.reserve(GetTransform().Children().size());
    for (Transform* child : GetTransform().Children()) {
        if (!child->GetObject().ActiveSelf()) continue;
        auto* rect = dynamic_cast<RectTransform*>(child);
        const LayoutItem* item = child->GetComponent<LayoutItem>().Get();
        if (rect && !(item && item->ignored)) cells.push_back({rect, item});
    }
    return cells;
}

Vector2 LayoutGroup::Bias() const {
    // The vertical fraction is flipped because cells are measured downwards.
    return {FractionsOf(alignment).x, 1.0f - FractionsOf(alignment).y};
}

bool LayoutGroup::Arrange() {
    std::vector<Cell> cells = Cells();
    Place(cells, GetRect().Size() - PaddingSize());
    for (Cell& cell : cells) cell.corner += Vector2(padding.x, padding.w);
    // Compares with the last result, not with where the children are now, so a child moved by
    // other code stays there until the result changes or is invalidated.
    if (cells == placed) return false;

    for (const Cell& cell : cells) {
        RectTransform& rect = *cell.rect;
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({0.0f, 1.0f});
        rect.SetSizeDelta(cell.size);
        // Anchored positions go upwards and refer to the pivot. Corner (10, 20), size (100, 50)
        // and a central pivot give (10, -70) + (50, 25) = (60, -45).
        rect.SetAnchoredPosition(Vector2(cell.corner.x, -cell.corner.y - cell.size.y) +
                                 cell.size * rect.Pivot());
    }
    placed = std::move(cells);
    return true;
}

}  // namespace Engine
