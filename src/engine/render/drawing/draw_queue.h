#pragma once

#include <deque>
#include <unordered_map>

#include "engine/render/drawing/viewpoint.h"
#include "engine/render/mesh.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

namespace Engine {

/// One placing of a mesh.
struct MeshInstance {
    Matrix4 Pose() const { return glm::transpose(Matrix4(rows[0], rows[1], rows[2], {0, 0, 0, 1})); }

    std::array<Vector4, 3> rows;  ///< Of the matrix from the mesh to the world.
    Color tint;
};

/// What instances must share to be one draw call.
struct MeshKey {
    bool operator==(const MeshKey&) const = default;

    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int subMesh = 0;
    bool mirrored = false;
};

struct MeshBatch {
    MeshKey key;
    std::vector<MeshInstance> instances;
    float nearest = 0.0f;  ///< The distance ahead of the camera of the nearest instance.
};

struct QuadList {
    /// `right` and `up` reach from the centre to an edge.
    void Add(Vector3 center, Vector3 right, Vector3 up, Color color);

    FlatStyle style;
    std::vector<FlatVertex> corners;
};

enum class Batching {
    ByDistance,  ///< Sorted among the other see-through things.
    Merged       ///< One with all quads of its style and sorting order, after what is sorted.
};

/// All that one camera draws in a frame, culled and grouped into draw calls.
class DrawQueue {
public:
    /// Something see-through: `quads`, or else one instance of a mesh.
    struct Blended {
        int sortingOrder = 0;
        float distance = 0.0f;
        const QuadList* quads = nullptr;
        MeshKey key;
        MeshInstance instance;
    };

    /// `shadowVolume` holds all that can cast a shadow into the view; there is none without shadows.
    DrawQueue(const Viewpoint& view, std::optional<Frustum> shadowVolume);

    const Viewpoint& View() const { return view; }
    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4& pose, Color tint);
    /// The list to which the renderer adds its quads. `texture` may be null.
    QuadList& AddQuads(const Renderer& renderer, const std::shared_ptr<Texture>& texture, Vector3 center,
                       Batching batching);

    /// Puts opaque things in order from near to far, and see-through ones from far to near.
    void Sort();

    const std::vector<MeshBatch>& Opaque() const { return opaque.batches; }
    const std::vector<MeshBatch>& Casters() const { return casters.batches; }
    const std::vector<Blended>& SeeThrough() const { return blended; }

private:
    struct MeshGroups {
        struct Hash {
            std::size_t operator()(const MeshKey& key) const;
        };

        void Add(const MeshKey& key, const MeshInstance& instance, float distance);

        std::vector<MeshBatch> batches;
        std::unordered_map<MeshKey, std::size_t, Hash> indices;
    };

    const Material& MaterialOf(const Renderer& renderer, int subMesh) const;

    Viewpoint view;
    std::optional<Frustum> shadowVolume;
    std::shared_ptr<Material> defaultMaterial;
    MeshGroups opaque;
    MeshGroups casters;
    std::vector<Blended> blended;
    std::deque<QuadList> quadLists;
    std::vector<std::pair<int, QuadList*>> mergedLists;  ///< With their sorting orders.
};

}  // namespace Engine
