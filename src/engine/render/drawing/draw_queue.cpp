/*
 * Culls and groups what renderers submit for one camera, so that it takes few draw calls. AddMesh
 * tests the bounds against the view and the shadow volume, then files each sub-mesh as opaque,
 * caster or blended; AddQuads hands out a list for the renderer to fill. Sort comes after all
 * submissions. Keys hold bare pointers, so meshes and materials must live until the queue is
 * drawn.
 */
#include "engine/render/drawing/draw_queue.h"

#include <limits>

#include "engine/scene/resources.h"

namespace Engine {

void QuadList::Add(Vector3 center, Vector3 right, Vector3 up, Color color) {
    if (!IsFinite(center + right + up)) return;
    corners.push_back({center - right - up, {0.0f, 0.0f}, color});
    corners.push_back({center - right + up, {0.0f, 1.0f}, color});
    corners.push_back({center + right + up, {1.0f, 1.0f}, color});
    corners.push_back({center + right - up, {1.0f, 0.0f}, color});
}

std::size_t DrawQueue::MeshGroups::Hash::operator()(const MeshKey& key) const {
    const std::hash<const void*> hash;
    return hash(key.mesh) * 31 + hash(key.material) + key.subMesh;
}

void DrawQueue::MeshGroups::Add(const MeshKey& key, const MeshInstance& instance, float distance) {
    // The index is that of the batch about to be appended. It stays right when `batches`
    // reallocates, where a pointer would not.
    const auto [entry, isNew] = indices.try_emplace(key, batches.size());
    MeshBatch& batch = isNew ? batches.emplace_back(MeshBatch{key, {}, distance}) : batches[entry->second];
    batch.instances.push_back(instance);
    batch.nearest = std::min(batch.nearest, distance);
}

DrawQueue::DrawQueue(const Viewpoint& view, std::optional<Frustum> shadowVolume)
    : view(view), shadowVolume(shadowVolume), defaultMaterial(Resources::Load<Material>("default")) {}

void DrawQueue::AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4& pose, Color tint) {
    const Bounds bounds = TransformBounds(mesh.GetBounds(), pose);
    const float distance = view.DistanceTo(bounds.Center());
    if (!std::isfinite(distance)) return;
    // The distant mesh is judged afresh, with its own bounds and its own `distant`, so a chain of
    // them is followed.
    if (mesh.distant && distance > mesh.distantFrom) return AddMesh(renderer, *mesh.distant, pose, tint);
    const bool visible = view.frustum.Touches(bounds);
    const bool casts =
        renderer.shadows == ShadowCastingMode::On && shadowVolume && shadowVolume->Touches(bounds);
    if (!visible && !casts) return;

    // glm indexes columns, so the transpose makes rows[i] a row. The fourth is dropped as (0, 0,
    // 0, 1), which holds for affine poses only.
    const Matrix4 rows = glm::transpose(pose);
    const MeshInstance instance{{rows[0], rows[1], rows[2]}, tint};
    // A scale of (-1, 1, 1) has determinant -1 and reverses the winding. The front face is set per
    // draw call, so such instances need their own batch.
    const bool mirrored = glm::determinant(glm::mat3(pose)) < 0.0f;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        if (mesh.Triangles(subMesh).empty()) continue;
        const MeshKey key{&mesh, &MaterialOf(renderer, subMesh), subMesh, mirrored};
        if (key.material->blend != BlendMode::Opaque) {
            if (visible) blended.push_back({renderer.sortingOrder, distance, nullptr, key, instance});
            continue;
        }
        const Mesh& caster = mesh.shadow ? *mesh.shadow : mesh;
        // With a null material, instances that differ only in material share a caster batch. The
        // shadow mesh may have fewer sub-meshes, hence the check.
        if (casts && subMesh < caster.SubMeshCount())
            casters.Add({&caster, nullptr, subMesh, mirrored}, instance, distance);
        if (visible) opaque.Add(key, instance, distance);
    }
}

QuadList& DrawQueue::AddQuads(const Renderer& renderer, const std::shared_ptr<Texture>& texture,
                              Vector3 center, Batching batching) {
    FlatStyle style{.material = renderer.SharedMaterial(), .texture = texture, .depthTest = true};
    if (batching == Batching::Merged) {
        for (const auto& [sortingOrder, list] : mergedLists) {
            if (sortingOrder == renderer.sortingOrder && list->style == style) return *list;
        }
    }

    // A deque keeps its elements in place as it grows, which the pointers in `mergedLists` and
    // `blended` rely on.
    QuadList& list = quadLists.emplace_back(QuadList{std::move(style)});
    float distance = view.DistanceTo(center);
    if (batching == Batching::Merged) mergedLists.emplace_back(renderer.sortingOrder, &list);
    if (batching == Batching::Merged || !std::isfinite(distance))
        distance = std::numeric_limits<float>::lowest();
    blended.push_back({renderer.sortingOrder, distance, &list});
    return list;
}

void DrawQueue::Sort() {
    // Sorting moves the batches, so the stored indices would lead to the wrong ones.
    opaque.indices.clear();
    std::ranges::stable_sort(opaque.batches, {}, &MeshBatch::nearest);
    // Distances 5 and 9 in sorting order 0 give (0, -5) and (0, -9), so 9 is drawn first. Merged
    // lists have the lowest float as distance, which puts them last in their order.
    std::ranges::stable_sort(
        blended, {}, [](const Blended& item) { return std::pair(item.sortingOrder, -item.distance); });
}

const Material& DrawQueue::MaterialOf(const Renderer& renderer, int subMesh) const {
    const bool hasOne = subMesh < std::ssize(renderer.materials) && renderer.materials[subMesh];
    return hasOne ? *renderer.materials[subMesh] : *defaultMaterial;
}

}  // namespace Engine
