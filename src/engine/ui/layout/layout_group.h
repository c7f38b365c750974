#pragma once

#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

/// Places its active children. It moves them only when its result changes, so a child can be animated.
class LayoutGroup : public LayoutController, public LayoutContent {
public:
    static void Reflect(Type<LayoutGroup>& type);

    Vector4 padding;  ///< Left, bottom, right, top.
    Alignment alignment = Alignment::Center;

protected:
    struct Cell {
        Ref<RectTransform> rect;
        const LayoutItem* item = nullptr;
        Vector2 corner;  ///< The top left, rightwards and downwards from that of the padded area.
        Vector2 size;

        bool operator==(const Cell&) const = default;
    };

    std::vector<Cell> Cells() const;
    Vector2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
    /// The alignment, rightwards and downwards.
    Vector2 Bias() const;

    /// Fills in the corners and sizes.
    virtual void Place(std::vector<Cell>& cells, Vector2 room) const = 0;

private:
    bool Arrange() final;
    void Invalidate() final { placed.clear(); }

    std::vector<Cell> placed;
};

}  // namespace Engine
