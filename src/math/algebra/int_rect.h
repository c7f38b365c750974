/*
 * Describes a rectangle of cells by its lowest corner and its size. Corners, centre and
 * containment are worked out from these on demand, so a change to a field needs no other update.
 */
#pragma once

#include <string>

#include "foundation/orvane.h"

namespace Orvane::Programming::Math {

/// A block of whole cells. Its maxima are the last cells inside it.
struct IntRect {
    static const IntRect EmptyRect;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // A width of 0 gives x - 1, so Contains finds no cell in an empty rectangle.
    int xMax() const { return x + width - 1; }
    int yMax() const { return y + height - 1; }
    Vector2Int BottomLeftCorner() const { return {x, y}; }
    Vector2Int BottomRightCorner() const { return {xMax(), y}; }
    Vector2Int TopLeftCorner() const { return {x, yMax()}; }
    Vector2Int TopRightCorner() const { return {xMax(), yMax()}; }
    // Integer division drops the half: columns 0 to 3 give 3 / 2 = 1.
    Vector2Int Center() const { return (BottomLeftCorner() + TopRightCorner()) / 2; }
    int Area() const { return width * height; }

    bool Contains(int px, int py) const { return px >= x && px <= xMax() && py >= y && py <= yMax(); }
    bool Contains(Vector2Int point) const { return Contains(point.x, point.y); }
    void Translate(Vector2Int t);
    /// `EmptyRect` when they share no cell.
    IntRect Intersect(const IntRect& r) const;
    IntRect Union(const IntRect& r) const;
    std::string ToString() const;

    bool operator==(const IntRect&) const = default;
};

// Defined out here because the type must be complete before a constant of it can be built.
inline constexpr IntRect IntRect::EmptyRect{};

}  // namespace Orvane::Programming::Math
