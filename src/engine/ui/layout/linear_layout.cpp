/*
 * Sizes and places children along a line, with one algorithm for rows and columns: `lineAxis`
 * picks the axis on which lengths and gaps add up, while the other takes the longest. On each axis
 * the cells are first measured, then fitted to the room. Widths come before heights, because the
 * height of content depends on its width.
 */
#include "engine/ui/layout/linear_layout.h"

#include "engine/reflect/type.h"

namespace Engine {
namespace {

std::optional<float> FixedLength(const LayoutItem* item, int axis) {
    return !item ? std::nullopt : axis == 0 ? item->width : item->height;
}

}  // namespace

void LinearLayout::Reflect(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayout::spacing);
    type.Field("childWidth", &LinearLayout::childWidth);
    type.Field("childHeight", &LinearLayout::childHeight);
}

float LinearLayout::PreferredWidth() const {
    std::vector<Cell> cells = Cells();
    Measure(cells, 0);
    return Extent(cells, 0) + PaddingSize().x;
}

float LinearLayout::PreferredHeight(float width) const {
    std::vector<Cell> cells = Cells();
    // Fits the widths instead of only measuring them, so that content is asked for its height at
    // the width it will really get.
    Size(cells, 0, width - PaddingSize().x);
    Measure(cells, 1);
    return Extent(cells, 1) + PaddingSize().y;
}

void LinearLayout::Place(std::vector<Cell>& cells, Vector2 room) const {
    Size(cells, 0, room.x);
    Size(cells, 1, room.y);
    // Room 300 with an extent of 200 and a central alignment starts at 50. When the cells are too
    // long the start is negative, and they stick out according to the alignment.
    float pen = (room[lineAxis] - Extent(cells, lineAxis)) * Bias()[lineAxis];
    for (Cell& cell : cells) {
        // Aligns each cell by itself across the line; the next statement replaces the coordinate
        // along it.
        cell.corner = (room - cell.size) * Bias();
        cell.corner[lineAxis] = pen;
        pen += cell.size[lineAxis] + spacing;
    }
}

// A fixed length in the item comes first, then its `grow`, then the setting of the group. `grow`
// has no effect across the line.
LinearLayout::Sizing LinearLayout::SizingOf(const Cell& cell, int axis) const {
    if (FixedLength(cell.item, axis)) return Sizing::Own;
    if (axis == lineAxis && cell.item && cell.item->grow > 0.0f) return Sizing::Fill;
    const Sizing sizing = axis == 0 ? childWidth : childHeight;
    return sizing == Sizing::Content && !cell.rect->GetComponent<LayoutContent>() ? Sizing::Own : sizing;
}

// Cells that will fill are measured by their content too, which counts in the preferred size;
// `FitAlong` discards that length.
void LinearLayout::Measure(std::vector<Cell>& cells, int axis) const {
    for (Cell& cell : cells) {
        float& length = cell.size[axis];
        if (SizingOf(cell, axis) == Sizing::Own) {
            length = FixedLength(cell.item, axis).value_or(cell.rect->Size()[axis]);
        } else if (const Ref<LayoutContent> content = cell.rect->GetComponent<LayoutContent>()) {
            length = axis == 0 ? content->PreferredWidth() : content->PreferredHeight(cell.size.x);
        }
    }
}

void LinearLayout::Size(std::vector<Cell>& cells, int axis, float room) const {
    Measure(cells, axis);
    if (axis == lineAxis) {
        FitAlong(cells, axis, room);
    } else {
        // Padding larger than the rectangle makes the room negative, which must not become a size.
        FitAcross(cells, axis, std::max(room, 0.0f));
    }
}

void LinearLayout::FitAcross(std::vector<Cell>& cells, int axis, float room) const {
    for (Cell& cell : cells) {
        const Sizing sizing = SizingOf(cell, axis);
        if (sizing == Sizing::Fill) cell.size[axis] = room;
        if (sizing == Sizing::Content) cell.size[axis] = std::min(cell.size[axis], room);
    }
}

void LinearLayout::FitAlong(std::vector<Cell>& cells, int axis, float room) const {
    const auto shareOf = [](const Cell& cell) {
        // A cell that fills because of the group's setting, without a `grow` of its own, counts as
        // one share.
        return cell.item && cell.item->grow > 0.0f ? cell.item->grow : 1.0f;
    };
    float shares = 0.0f;
    float contentLength = 0.0f;
    for (Cell& cell : cells) {
        const Sizing sizing = SizingOf(cell, axis);
        if (sizing == Sizing::Content) contentLength += cell.size[axis];
        if (sizing == Sizing::Fill) {
            shares += shareOf(cell);
            // Must be zero before `Extent` is called, so that the spare room is what the other
            // cells and the gaps leave.
            cell.size[axis] = 0.0f;
        }
    }

    const float spare = room - Extent(cells, axis);
    for (Cell& cell : cells) {
        const Sizing sizing = SizingOf(cell, axis);
        // With 300 to spare, shares of 1 and 2 become 100 and 200. With nothing to spare they stay
        // at zero.
        if (spare > 0.0f && sizing == Sizing::Fill) cell.size[axis] = spare * shareOf(cell) / shares;
        // Only content shrinks, all by the same factor: lengths 200 and 100 that are 60 too long
        // are scaled by 0.8, to 160 and 80. The clamp stops at zero when the other cells alone are
        // too long.
        if (spare < 0.0f && sizing == Sizing::Content)
            cell.size[axis] *= Clamp01(1.0f + spare / contentLength);
    }
}

float LinearLayout::Extent(const std::vector<Cell>& cells, int axis) const {
    float extent = 0.0f;
    for (const Cell& cell : cells) {
        extent = axis == lineAxis ? extent + cell.size[axis] : std::max(extent, cell.size[axis]);
    }
    // The check for empty matters: the size is unsigned, so subtracting 1 from 0 would wrap
    // around.
    return axis == lineAxis && !cells.empty() ? extent + spacing * (cells.size() - 1) : extent;
}

}  // namespace Engine
