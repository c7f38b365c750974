/*
 * Gathers flat triangles into one vertex list and one index list, split into batches by style. The
 * adding methods check their input, let `Extend` store the vertices and open or lengthen a batch,
 * and then append exactly the number of indices they announced.
 */
#include "engine/render/overlay.h"

namespace Engine {

void FlatTriangles::Add(const FlatStyle& style, std::span<const FlatVertex> newVertices,
                        std::span<const int> newIndices) {
    const auto isMissing = [&](int index) { return static_cast<std::size_t>(index) >= newVertices.size(); };
    if (newIndices.size() % 3 != 0 || std::ranges::any_of(newIndices, isMissing)) {
        throw std::invalid_argument("the indices make no whole triangles");
    }
    const std::uint32_t first = Extend(style, newVertices, newIndices.size());
    // With 8 vertices already stored, a new index 2 becomes 10.
    for (const int index : newIndices) indices.push_back(first + index);
}

void FlatTriangles::AddQuads(const FlatStyle& style, std::span<const FlatVertex> corners) {
    if (corners.size() % 4 != 0) throw std::invalid_argument("a quad takes four corners");
    // Each quad becomes two triangles that share the diagonal from its first to its third corner,
    // so 8 corners give 12 indices.
    for (std::uint32_t quad = Extend(style, corners, corners.size() / 4 * 6); quad < vertices.size();
         quad += 4) {
        indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
}

void FlatTriangles::AddRect(const FlatStyle& style, Rect area, const FlatVertex& model) {
    const auto corner = [&](float u, float v) {
        FlatVertex vertex = model;
        vertex.uv = {u, v};
        vertex.position = {area.Min() + area.Size() * vertex.uv, 0.0f};
        return vertex;
    };
    AddQuads(style, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void FlatTriangles::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

std::uint32_t FlatTriangles::Extend(const FlatStyle& style, std::span<const FlatVertex> newVertices,
                                    std::size_t indexCount) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Without indices nothing is stored, not even the vertices, and no empty batch arises.
    if (indexCount == 0) return first;
    // Only the last batch can grow, which keeps the drawing order. `firstIndex` is right only
    // because callers append their indices afterwards.
    if (batches.empty() || batches.back().style != style) batches.push_back({style, indices.size()});
    batches.back().indexCount += indexCount;
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    return first;
}

}  // namespace Engine
