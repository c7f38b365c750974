/*
 * Passes meshes to the draw queue with a world matrix and the renderer's colour. A `MeshRenderer`
 * looks up its mesh anew for each call, so a change in the `MeshFilter` shows without further
 * notice.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/drawing/draw_queue.h"

namespace Engine {

void MeshFilter::Reflect(Type<MeshFilter>& type) {
    type.Field("mesh", &MeshFilter::mesh);
}

const std::shared_ptr<Mesh>& MeshFilter::OwnMesh() {
    // `ownMesh` remembers the copy made here. If other code assigns a different mesh, the two no
    // longer match and the next call copies again; without a mesh it starts an empty one.
    if (!mesh || mesh.get() != ownMesh.Get()) {
        mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
        ownMesh = mesh.get();
    }
    return mesh;
}

void MeshRenderer::Reflect(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::GetBounds() const {
    const Mesh* drawn = DrawnMesh();
    return TransformBounds(drawn ? drawn->GetBounds() : Bounds{}, GetTransform().LocalToWorld());
}

void MeshRenderer::Submit(DrawQueue& queue) const {
    if (const Mesh* drawn = DrawnMesh()) queue.AddMesh(*this, *drawn, GetTransform().LocalToWorld(), color);
}

const Mesh* MeshRenderer::DrawnMesh() const {
    if (mesh) return mesh.get();
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

void JointedRenderer::Piece::Reflect(Type<Piece>& type) {
    type.Field("bone", &Piece::bone);
    type.Field("mesh", &Piece::mesh);
}

void JointedRenderer::Reflect(Type<JointedRenderer>& type) {
    type.Base<Renderer>();
    type.Field("pieces", &JointedRenderer::pieces);
}

void JointedRenderer::Submit(DrawQueue& queue) const {
    for (const auto& [bone, mesh] : pieces) {
        // An inactive bone hides its own piece; the others are still drawn.
        if (!bone || !mesh || !bone->GetObject().ActiveInHierarchy()) continue;
        queue.AddMesh(*this, *mesh, bone->LocalToWorld(), color);
    }
}

}  // namespace Engine
