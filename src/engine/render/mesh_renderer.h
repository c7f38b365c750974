#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Holds the mesh of an object whose geometry is made or changed by code.
class MeshFilter : public Component {
public:
    static void Reflect(Type<MeshFilter>& type);

    /// The mesh, replaced by a copy at the first call so that changes touch this object alone.
    const std::shared_ptr<Mesh>& OwnMesh();

    std::shared_ptr<Mesh> mesh;

private:
    Ref<Mesh> ownMesh;
};

/// Draws `mesh`, or without one the mesh of the object's `MeshFilter`. Without a material it is lit and
/// white.
class MeshRenderer : public Renderer {
public:
    static void Reflect(Type<MeshRenderer>& type);

    /// In the world; of zero size without a mesh.
    Bounds GetBounds() const;
    void Submit(DrawQueue& queue) const override;

    std::shared_ptr<Mesh> mesh;

private:
    const Mesh* DrawnMesh() const;
};

/// Draws a jointed body as one renderer: a rigid mesh on each bone, all with the same material.
class JointedRenderer : public Renderer {
public:
    struct Piece {
        static void Reflect(Type<Piece>& type);

        Ref<Transform> bone;
        std::shared_ptr<Mesh> mesh;
    };

    static void Reflect(Type<JointedRenderer>& type);

    void Submit(DrawQueue& queue) const override;

    std::vector<Piece> pieces;
};

}  // namespace Engine
