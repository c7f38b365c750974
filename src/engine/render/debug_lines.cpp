/*
 * Keeps one shared list of timed lines and turns them into thin quads, two pixels wide, for each
 * camera that asks. AddTriangles leaves the list as it is, so several cameras can show the same
 * lines. DropExpired has to come after them, or lines of zero duration vanish unseen.
 */
#include "engine/render/debug_lines.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"

namespace Engine::DebugLines {
namespace {

constexpr float HALF_WIDTH_IN_PIXELS = 1.0f;

struct Line {
    Vector3 start;
    Vector3 end;
    Color color;
    double endTime;
    bool depthTest;
};

ClassWide<std::vector<Line>> lines;

}  // namespace

void Draw(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    lines->push_back({start, end, color, Time::Now() + duration, depthTest});
}

int Count() {
    return static_cast<int>(lines->size());
}

void AddTriangles(const Camera& camera, FlatTriangles& triangles) {
    for (const Line& line : lines.Get()) {
        const Vector3 from = camera.WorldToScreenPoint(line.start), to = camera.WorldToScreenPoint(line.end);
        const Vector2 along = Normalized(Vector2(to - from)) * HALF_WIDTH_IN_PIXELS;
        // A quarter turn of `along`: (1, 0) gives (0, 1), so the quad reaches one pixel to either
        // side. The z of 0 keeps each end at its own depth.
        const Vector3 aside(-along.y, along.x, 0.0f);
        const auto corner = [&](Vector3 pixel) {
            return FlatVertex{camera.ScreenToWorldPoint(pixel), {}, line.color};
        };
        triangles.AddQuads(
            {.depthTest = line.depthTest},
            std::array{corner(from - aside), corner(from + aside), corner(to + aside), corner(to - aside)});
    }
}

void DropExpired() {
    std::erase_if(lines.Get(), [](const Line& line) { return !(line.endTime > Time::Now()); });
}

}  // namespace Engine::DebugLines
