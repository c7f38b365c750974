#pragma once

#include <optional>

#include "engine/core/class_wide.h"
#include "engine/core/event.h"
#include "engine/render/material.h"

namespace Engine {

class Camera;

/// In a shader: `aPosition`, `aUv`, `aColor`, `aExtra0` and `aExtra1`. See data/shaders/sprite.glsl.
struct FlatVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
    Vector4 extra0;
    Vector4 extra1;
};

/// What a batch does to the nested masks, which live in the stencil buffer.
enum class MaskStep {
    None,
    Push,  ///< Paints nothing; where it is not see-through, `maskDepth` becomes one more.
    Pop    ///< Paints nothing; undoes the `Push` of the same triangles, given with the deeper `maskDepth`.
};

/// How a run of triangles is drawn. Both of their sides show, and they write no depth.
struct FlatStyle {
    bool operator==(const FlatStyle&) const = default;

    std::shared_ptr<Material> material;  ///< None for the shader "sprite", blended by alpha.
    std::shared_ptr<Texture> texture;    ///< Takes the place of the material's main texture.
    std::optional<Rect> scissor;         ///< In pixels.
    int maskDepth = 0;                   ///< It shows only inside this many masks.
    MaskStep maskStep = MaskStep::None;
    bool depthTest = false;  ///< Whether the things of a camera's world can hide it.
};

/// Triangles drawn in the order added. Neighbours of the same style make one draw call.
class FlatTriangles {
public:
    struct Batch {
        FlatStyle style;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// `newIndices` count from the first of `newVertices`.
    void Add(const FlatStyle& style, std::span<const FlatVertex> newVertices,
             std::span<const int> newIndices);
    /// Four vertices a quad, in order round it.
    void AddQuads(const FlatStyle& style, std::span<const FlatVertex> corners);
    /// The whole texture over `area`, with the colour and the extras of `model`.
    void AddRect(const FlatStyle& style, Rect area, const FlatVertex& model = {});
    void Clear();

    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// Stores the vertices, counts the indices that will follow, and gives the first vertex's index.
    std::uint32_t Extend(const FlatStyle& style, std::span<const FlatVertex> newVertices,
                         std::size_t indexCount);

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// Where the UI adds its triangles. The events are raised only for frames that are drawn.
struct Overlay {
    /// Drawn last by that camera, with positions in the world.
    static inline ClassWide<Event<const Camera&, FlatTriangles&>> onCamera;
    /// Drawn over all cameras, with positions in screen pixels; z does not matter.
    static inline ClassWide<Event<FlatTriangles&>> onScreen;
};

}  // namespace Engine
