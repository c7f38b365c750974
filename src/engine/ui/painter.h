#pragma once

#include <span>

#include "engine/render/overlay.h"

namespace Engine {

/// The points whose distance along `normal` is at least `distance`.
struct HalfPlane {
    Vector2 normal;
    float distance = 0.0f;
};

/// A box of a texture, in the space of the rectangle that is being painted.
struct Quad {
    Rect area;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color color;
    Vector4 extra;  ///< For the shader.
};

/// Turns the quads of graphics into triangles.
class Painter {
public:
    explicit Painter(FlatTriangles& triangles) : triangles(triangles) {}

    /// Adds the part of the quad that lies in every half-plane of `cuts`.
    void Add(const Quad& quad, std::span<const HalfPlane> cuts = {});

    FlatStyle style;
    Matrix4 toWorld;
    Vector2 offset;  ///< Added to every quad.
    float alpha = 1.0f;

private:
    FlatVertex VertexAt(const Quad& quad, Vector2 point) const;

    FlatTriangles& triangles;
};

}  // namespace Engine
