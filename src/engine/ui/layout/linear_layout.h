#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// The base of the row and the column.
class LinearLayout : public LayoutGroup {
public:
    /// How a child is sized along one axis, unless its `LayoutItem` says.
    enum class Sizing {
        Own,      ///< It keeps its size.
        Content,  ///< It takes that of its label or layout group, if it has one, but no more than there is.
        Fill,     ///< It takes all the room across the line, or an equal share of it along the line.
    };

    static void Reflect(Type<LinearLayout>& type);

    float PreferredWidth() const final;
    float PreferredHeight(float width) const final;

    float spacing = 0.0f;
    Sizing childWidth = Sizing::Own;
    Sizing childHeight = Sizing::Own;

protected:
    explicit LinearLayout(int lineAxis) : lineAxis(lineAxis) {}

private:
    void Place(std::vector<Cell>& cells, Vector2 room) const final;
    /// Gives each cell the length that it would like. Heights need the widths first.
    void Measure(std::vector<Cell>& cells, int axis) const;
    void FitAcross(std::vector<Cell>& cells, int axis, float room) const;
    void FitAlong(std::vector<Cell>& cells, int axis, float room) const;
    void Size(std::vector<Cell>& cells, int axis, float room) const;
    float Extent(const std::vector<Cell>& cells, int axis) const;
    Sizing SizingOf(const Cell& cell, int axis) const;

    int lineAxis;
};

/// Children from left to right.
class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// Children from top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

}  // namespace Engine
