#pragma once

#include "engine/render/mesh.h"

namespace Engine {

enum class MeshShape {
    Group,
    Box,
    Sphere,
    Capsule,
    Dome,
    Cylinder,
    Cone,
    Torus,
    Wedge,
    Quad,
    Plane,
    Disc,
    Lathe,
    Extrude
};

/// One piece of a mesh that is composed in data. docs/render.md explains the fields.
struct MeshPart {
    struct Repetition {
        static void Reflect(Type<Repetition>& type);

        int count = 1;
        Vector3 step;
        Vector3 turn;
    };

    static void Reflect(Type<MeshPart>& type);
    /// Throws for values that make no mesh.
    void OnAfterDeserialize() const;

    MeshShape shape = MeshShape::Group;
    Vector3 size{1.0f};
    int segments = 12;
    std::optional<int> rings;
    float bevel = 0.0f;
    std::optional<float> top;
    std::vector<Vector2> points;
    std::vector<MeshPart> parts;
    std::shared_ptr<Mesh> mesh;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f};
    Color color;
    std::optional<Color> topColor;
    bool flat = false;
    bool plain = false;
    Vector2 tiling{1.0f};
    std::vector<Repetition> repeat;
    std::string mirror;
    std::optional<int> subMesh;
};

/// Replaces the content of `mesh`.
void ComposeMesh(const std::vector<MeshPart>& parts, Mesh& mesh);

}  // namespace Engine
