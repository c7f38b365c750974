/*
 * Plain value types for a rectangle, a box and a ray, with the small sums that go with them.
 */
#pragma once

#include "engine/core/vector.h"

namespace Engine {

/// A rectangle given by its bottom left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // The corners are not sorted: swapped ones give a negative size, and such a rectangle contains
    // no point.
    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }
    // The left and bottom edges belong to it, the right and top ones do not, so rectangles side by
    // side share no point.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// A box aligned with the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    // The corners held so far count too, so start both at the first point.
    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Axis::FORWARD;  ///< Of length 1.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
