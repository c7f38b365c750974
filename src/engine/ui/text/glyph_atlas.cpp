/*
 * Draws outlines as distance fields and packs them into square pages. `Add` turns the edges into
 * texels, `Reserve` gives them a corner, and `WriteField` joins two measures for each texel: the
 * distance to the nearest edge, and the winding number, which tells inside from outside. A glyph
 * shares ownership of its page, so a full page lives on after the atlas moves to the next.
 */
#include "engine/ui/text/glyph_atlas.h"

namespace Engine {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr float REACH = GlyphAtlas::REACH;

/// The squared distance from each texel's middle to the nearest edge, up to the reach.
std::vector<float> SquaredDistances(const std::vector<OutlineEdge>& edges, Vector2Int size) {
    std::vector<float> squares(static_cast<std::size_t>(size.x * size.y), REACH * REACH);
    for (const auto& [from, to] : edges) {
        const Vector2 along = to - from;
        // Its dot product with a point gives the share of the edge at which the point lies. For an
        // edge (4, 0) and a point (3, 2) that is 0.75, which leaves (0, 2) and a square of 4. The
        // lower bound keeps an edge without length from dividing by zero.
        const Vector2 projector = along / std::max(glm::dot(along, along), 1e-9f);
        // Texels farther off than the reach would keep their starting value anyway.
        const Vector2Int first = glm::max(Vector2Int(glm::min(from, to) - REACH), 0);
        const Vector2Int end = glm::min(Vector2Int(glm::max(from, to) + REACH) + 1, size);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const Vector2 point = Vector2(x, y) + 0.5f - from;
                const Vector2 away = point - along * Clamp01(glm::dot(point, projector));
                float& square = squares[y * size.x + x];
                square = std::min(square, glm::dot(away, away));
            }
        }
    }
    return squares;
}

/// For each texel of a row, by how much the outline's winding number changes on the way into it.
std::vector<int> WindingSteps(const std::vector<OutlineEdge>& edges, int row, int width) {
    std::vector<int> steps(static_cast<std::size_t>(width));
    const float y = row + 0.5f;
    for (const auto& [from, to] : edges) {
        // An end exactly on the line counts as below it, so a corner shared by two edges is not
        // counted twice. Level edges drop out here, before they could divide by zero.
        if ((from.y <= y) == (to.y <= y)) continue;
        const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, y));
        // The first texel whose middle is not left of the crossing: 2.3 gives texel 2, with its
        // middle at 2.5.
        steps[Clamp(CeilToInt(x - 0.5f), 0, width - 1)] += to.y > from.y ? 1 : -1;
    }
    return steps;
}

void WriteField(const std::vector<OutlineEdge>& edges, Vector2Int corner, Vector2Int size, Texture& page) {
    const std::vector<float> squares = SquaredDistances(edges, size);
    for (int y = 0; y < size.y; ++y) {
        const std::vector<int> steps = WindingSteps(edges, y, size.x);
        const std::span<Color32> row = page.Pixels().subspan((corner.y + y) * PAGE_SIZE + corner.x, size.x);
        int winding = 0;
        for (int x = 0; x < size.x; ++x) {
            winding += steps[x];
            // Any winding but 0 is inside, so overlapping contours of one direction stay filled.
            const float depth = std::sqrt(squares[y * size.x + x]) * (winding != 0 ? 1.0f : -1.0f);
            // Depths of -16, 0 and 16 become 0, 128 and 255.
            row[x].a = static_cast<std::uint8_t>(InverseLerp(-REACH, REACH, depth) * 255.0f + 0.5f);
        }
    }
    page.Apply();
}

}  // namespace

Glyph GlyphAtlas::Add(std::vector<OutlineEdge> edges) {
    if (edges.empty()) return {};
    Vector2 min = edges.front().from;
    Vector2 max = min;
    // The loops are closed, so each corner is the `to` of some edge.
    for (const OutlineEdge& edge : edges) {
        min = glm::min(min, edge.to);
        max = glm::max(max, edge.to);
    }
    // Whole texels, with a margin of the reach on each side. An outline from 0 to 0.5 spans 32
    // texels and gets 64, starting at -16. What exceeds a page is cut off.
    const Vector2 origin = glm::floor(min * RESOLUTION - REACH);
    const Vector2 size =
        glm::min(glm::ceil(max * RESOLUTION + REACH) - origin, static_cast<float>(PAGE_SIZE));
    for (OutlineEdge& edge : edges) edge = {edge.from * RESOLUTION - origin, edge.to * RESOLUTION - origin};

    // Has to come first, as it may replace `page`.
    const Vector2Int corner = Reserve(size);
    WriteField(edges, corner, size, *page);

    // From the middles of the outermost texels, so that no neighbour is sampled.
    const auto inner = [size](Vector2 start, float unit) {
        return Rect::FromCorners((start + 0.5f) / unit, (start + size - 0.5f) / unit);
    };
    return {page, inner(origin, RESOLUTION), inner(corner, PAGE_SIZE)};
}

// Fills rows from left to right, each as high as its tallest glyph. With 1000 texels of a row
// taken, a glyph 64 wide goes to the start of the next.
Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
    if (next.x + size.x > PAGE_SIZE) next = {0, next.y + std::exchange(rowHeight, 0)};
    if (!page || next.y + size.y > PAGE_SIZE) {
        page = std::make_shared<Texture>(PAGE_SIZE, PAGE_SIZE);
        std::ranges::fill(page->Pixels(), Color32{.a = 0});
        next = {};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(next, {next.x + size.x, next.y});
}

}  // namespace Engine
