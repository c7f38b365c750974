/*
 * Combines rectangles through their inclusive corners: an intersection takes the inner pair, a
 * union the outer one, and Spanning turns the pair back into an origin and a size.
 */
#include "math/algebra/int_rect.h"

#include <fmt/format.h>

namespace Orvane::Programming::Math {
namespace {

IntRect Spanning(Vector2Int first, Vector2Int last) {
    // Both corners lie inside, hence the + 1: 2 to 3 is two cells. Neighbours that end at 1 and
    // start at 2 give 1 - 2 + 1 = 0, so EmptyRect.
    const Vector2Int size = last - first + 1;
    return size.x > 0 && size.y > 0 ? IntRect{first.x, first.y, size.x, size.y} : IntRect::EmptyRect;
}

}  // namespace

void IntRect::Translate(Vector2Int t) {
    x += t.x;
    y += t.y;
}

IntRect IntRect::Intersect(const IntRect& r) const {
    return Spanning(glm::max(BottomLeftCorner(), r.BottomLeftCorner()),
                    glm::min(TopRightCorner(), r.TopRightCorner()));
}

IntRect IntRect::Union(const IntRect& r) const {
    return Spanning(glm::min(BottomLeftCorner(), r.BottomLeftCorner()),
                    glm::max(TopRightCorner(), r.TopRightCorner()));
}

std::string IntRect::ToString() const {
    return fmt::format("Rect: {},{} | {},{}", x, y, width, height);
}

}  // namespace Orvane::Programming::Math
