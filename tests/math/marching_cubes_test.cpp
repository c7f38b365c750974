/*
 * Checks the marching cubes grid: the size of its lattice, the meshes it builds, its edits and
 * which chunks they rebuild. Each test changes the settings of a freshly spawned grid and then
 * calls Initialize, which reads them. Fill and Dig only change the values of the lattice, and
 * UpdateGrid must follow before the meshes show it. Whether a surface is sound is judged by its
 * open edges and its volume.
 */
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "grid_test.h"
#include "math/marching/marching_cubes_grid.h"

namespace Orvane::Programming::MarchingCubes {
namespace {

class MarchingCubesTest : public GridTest {
protected:
    /// The edges that have no twin running the other way, which a closed surface lacks.
    static int CountOpenEdges(const std::vector<Triangle>& triangles) {
        // Two cells find the point that they share with slightly different rounding.
        std::multimap<float, std::pair<Vector3, int>> known;
        const auto weld = [&](Vector3 point) {
            constexpr float TOLERANCE = 2e-6f;
            // Points are sorted by their position along one fixed direction. That vector is
            // shorter than 1, so two points within the tolerance also have keys within it, and the
            // search over this range misses no match.
            const float key = glm::dot(point, Vector3(0.2f, 0.31f, 0.47f));
            for (auto it = known.lower_bound(key - TOLERANCE); it != known.upper_bound(key + TOLERANCE);
                 ++it) {
                if (glm::distance(it->second.first, point) < TOLERANCE) return it->second.second;
            }
            // A new point gets the number of points known so far as its id.
            return known.emplace(key, std::pair(point, known.size()))->second.second;
        };

        std::map<std::pair<int, int>, int> balance;
        for (const auto& [a, b, c] : triangles) {
            const int ids[] = {weld(a), weld(b), weld(c)};
            for (int i = 0; i < 3; ++i) {
                const int from = ids[i], to = ids[(i + 1) % 3];
                // Both directions of an edge share one entry: going from 2 to 5 adds 1 and from 5
                // to 2 takes 1 away. In a closed surface with consistent facing every entry ends
                // at 0.
                balance[std::minmax(from, to)] += (from < to) - (to < from);
            }
        }
        return std::ranges::count_if(balance, [](const auto& edge) { return edge.second != 0; });
    }

    MarchingCubesGrid& grid = *Spawn<MarchingCubesGrid>();
};

TEST_F(MarchingCubesTest, SizesItsLatticeAndChunks) {
    grid.m_WorldSize = {1.0f, 1.00001f, 1.0002f};
    grid.GetObject().SetLayer(3);
    grid.Initialize();
    // A size of 1 gives 10 cells and so 11 points. An excess of 0.00001 counts as rounding, while
    // 0.0002 adds a cell. The 10, 10 and 11 cells fall into 2, 2 and 3 chunks.
    EXPECT_EQ(grid.MapDimensions(), Vector3Int(11, 11, 12));
    EXPECT_EQ(grid.GetTransform().ChildCount(), 2 * 2 * 3);
    EXPECT_EQ(grid.GetTransform().Child(0).GetObject().Layer(), 3);

    grid.m_MaxChunkSize = 50;
    grid.Initialize();
    RunFrames();
    EXPECT_EQ(grid.GetTransform().ChildCount(), 1);

    const Ref<Component> remembered = grid;
    grid.Unload();
    grid.Reset();
    RunFrames();
    // The component is gone by now and the Ref has noticed. The reference `grid` no longer points
    // to anything, so nothing may use it after this.
    EXPECT_FALSE(remembered);
}

TEST_F(MarchingCubesTest, RejectsSettingsThatGiveNoCells) {
    for (const char* setting :
         {R"("m_Resolution": 0)", R"("m_Resolution": -4, "m_WorldSize": -1)", R"("m_MaxChunkSize": 0)",
          R"("m_WorldSize": [1, 0, 1])", R"("m_WorldSize": 1e9)"}) {
        // The grid initializes itself here, so a bad setting ends up as a logged error. Calling
        // Initialize directly, as below, throws to the caller.
        Spawn(fmt::format(
            R"({{ "components": [{{ "type": "MarchingCubesGrid", "m_AutoInitialize": true, {} }}] }})",
            setting));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("grid"))) << setting;
    }
    grid.m_GridMode = static_cast<MarchingCubesGrid::GridMode>(2);
    EXPECT_THROW(grid.Initialize(), std::invalid_argument);
}

TEST_F(MarchingCubesTest, AFullGridIsAClosedBoxWhereverItStands) {
    grid.GetTransform().SetPosition({0.5f, 0, 0});
    grid.GetTransform().SetEulerAngles({10, 40, 0});
    grid.Initialize();
    EXPECT_EQ(CountOpenEdges(TrianglesOf(grid)), 0);
    EXPECT_NEAR(VolumeOf(TrianglesOf(grid)), 1.0, 1e-4);
    EXPECT_THAT(grid.GetCenter(), IsNear(Vector3(0.5f, 0, 0), 1e-4f));
}

TEST_F(MarchingCubesTest, RoundedBordersBulgeAndTheObjectShrinks) {
    grid.m_RoundedRectangleRadius = 1.0f;
    grid.Initialize();
    // A second call must not shrink the object again: a scale of 0.81 in place of 0.9 would move
    // the hit from about -0.508 to -0.457.
    grid.Initialize();
    EXPECT_NEAR(Physics::Raycast({{0.11f, 0.13f, -2}}).value().point.z, -(0.5f + 0.0645f) * 0.9f, 1e-3f);
}

TEST_F(MarchingCubesTest, DigsFillsAndCounts) {
    grid.m_GridMode = MarchingCubesGrid::GridMode::Empty;
    grid.GetTransform().SetPosition({4, 0, 0});
    grid.Initialize();
    grid.Fill({4, 0, 0}, 0.3f);
    // No surface has been built yet, so there is nothing to take a center of.
    EXPECT_TRUE(std::isnan(grid.GetCenter().x));
    grid.UpdateGrid();
    // The expected value is the volume of a sphere of radius 0.3, about 0.113. The tolerance
    // allows for the coarse lattice.
    EXPECT_NEAR(VolumeOf(TrianglesOf(grid), {4, 0, 0}), 4.0 / 3.0 * PI * 0.027, 0.012);
    EXPECT_NEAR(Physics::Raycast({{4.01f, 0.02f, -2}}).value().point.z, -0.3f, 0.01f);
    // Points are 0.1 apart, so a radius of 0.11 holds the middle one and its six direct neighbors;
    // the diagonal ones are 0.14 away. The normalized value divides by all 11 * 11 * 11 points.
    EXPECT_EQ(grid.GetValueInsideSphere({4, 0, 0}, 0.11f), 7);
    EXPECT_FLOAT_EQ(grid.GetNormalizedValueInsideSphere({4, 0, 0}, 0.11f), 7.0f / 1331.0f);

    grid.Reset();
    // Reversing the empty grid makes it full, which is what the dig below needs.
    grid.Reverse();
    EXPECT_EQ(CountRebuilds(grid), 0);
    grid.Dig({4, 0, 0}, 0.2f);
    EXPECT_EQ(grid.GetVertex(5, 5, 5), 0);
    // This point lies two steps of 0.1 from the middle, right on the radius of the dig, and stays
    // full.
    EXPECT_EQ(grid.GetVertex(5, 7, 5), 1);
    EXPECT_EQ(grid.GetVertexValue(5, 7, 5), 1);
    // Index 11 is past the last point, 10, and reads as empty.
    EXPECT_EQ(grid.GetVertexValue(5, 11, 5), 0);
}

TEST_F(MarchingCubesTest, RebuildsOnlyTheChunksThatReadAnEdit) {
    grid.Initialize();
    grid.Dig({-0.3f, -0.3f, -0.3f}, 0.1f);
    EXPECT_EQ(CountRebuilds(grid), 1);
    grid.Dig({0.07f, -0.3f, -0.3f}, 0.05f);  // Starts on the layer between two chunks.
    EXPECT_EQ(CountRebuilds(grid), 2);
    // None of these spheres touches the grid. The values of 1e30 are far beyond the range of an
    // int, and NaN compares false with everything, so turning the position into lattice indices
    // has to allow for both.
    for (const float far : {-1e30f, 3.0f, 1e30f, NAN}) grid.Dig({far, 0, 0}, 0.1f);
    EXPECT_EQ(CountRebuilds(grid), 0);
}

TEST_F(MarchingCubesTest, StaysClosedThroughRandomEdits) {
    // Smaller chunks mean more seams, which is where gaps would show.
    grid.m_MaxChunkSize = 3;
    grid.Initialize();
    // The fixed seed repeats the same edits in every run.
    Random::Generator random(7);
    for (int edit = 1; edit <= 30; ++edit) {
        const Vector3 center = random.InsideUnitSphere() * 0.7f;
        const float radius = random.Range(0.05f, 0.3f);
        edit % 3 == 0 ? grid.Fill(center, radius) : grid.Dig(center, radius);
        grid.UpdateGrid();
        // The grid is updated after every edit, but the costly checks run on every fifth one only.
        if (edit % 5 != 0) continue;
        EXPECT_EQ(CountOpenEdges(TrianglesOf(grid)), 0) << "after edit " << edit;
        ExpectUpdateEqualsFullRebuild(grid);
    }
    // Shows that the edits really removed material, as an untouched grid would pass the checks
    // above with a volume of 1.
    EXPECT_LT(VolumeOf(TrianglesOf(grid)), 0.9);
}

}  // namespace
}  // namespace Orvane::Programming::MarchingCubes
