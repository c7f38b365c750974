/*
 * Base for the tests of density grids, which measure the meshes of a grid's chunks. TrianglesOf
 * gathers the triangles in world space, VolumeOf measures them, and the other helpers call
 * UpdateGrid to see which chunks an edit rebuilds and whether the outcome matches a full rebuild.
 */
#pragma once

#include "engine/render/mesh_renderer.h"
#include "math/marching/density_grid.h"
#include "support/engine_test.h"

namespace Orvane::Programming {

class GridTest : public EngineTest {
protected:
    using Triangle = std::array<Vector3, 3>;

    /// One sub-mesh of all the chunks, in the world.
    static std::vector<Triangle> TrianglesOf(const DensityGrid& grid, int subMesh = 0) {
        std::vector<Triangle> triangles;
        for (const Ref<MeshFilter>& chunk : grid.GetComponentsInChildren<MeshFilter>()) {
            const std::vector<int>& indices = chunk->mesh->Triangles(subMesh);
            const auto at = [&](std::size_t i) {
                return chunk->GetTransform().TransformPoint(chunk->mesh->Vertices()[indices[i]]);
            };
            for (std::size_t i = 0; i < indices.size(); i += 3)
                triangles.push_back({at(i), at(i + 1), at(i + 2)});
        }
        return triangles;
    }

    /// The volume that triangles enclose, reckoned from `origin`. It is positive when they face outwards, and
    /// the same from every origin only when they leave no gap.
    static double VolumeOf(const std::vector<Triangle>& triangles, Vector3 origin = {}) {
        double volume = 0.0;
        for (const auto& [a, b, c] : triangles)
            volume += glm::dot(a - origin, glm::cross(b - a, c - a)) / 6.0;
        return volume;
    }

    static int CountRebuilds(DensityGrid& grid) {
        // The meshes are keyed by plain pointers that are read again after the update, so this
        // relies on UpdateGrid refilling the meshes in place.
        std::map<const Mesh*, std::uint32_t> versions;
        for (const Ref<MeshFilter>& chunk : grid.GetComponentsInChildren<MeshFilter>()) {
            versions[chunk->mesh.get()] = chunk->mesh->Version();
        }
        grid.UpdateGrid();
        return std::ranges::count_if(versions,
                                     [](const auto& old) { return old.first->Version() != old.second; });
    }

    static void ExpectUpdateEqualsFullRebuild(DensityGrid& grid) {
        grid.UpdateGrid();
        const std::vector<Triangle> updated = TrianglesOf(grid);
        grid.RefreshAllChunks();
        grid.UpdateGrid();
        // The comparison is exact and includes the order of the triangles. EXPECT_TRUE keeps a
        // failure from printing both lists.
        EXPECT_TRUE(updated == TrianglesOf(grid));
    }
};

}  // namespace Orvane::Programming
