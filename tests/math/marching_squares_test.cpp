#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "grid_test.h"
#include "math/marching/marching_squares_depth.h"
#include "math/marching/marching_squares_labeling.h"

namespace Orvane::Programming::MarchingSquares {
namespace {

class MarchingSquaresTest : public GridTest {
protected:
    template <class AddOn>
    AddOn& Add() {
        AddOn& addOn = grid.GetObject().AddComponent<AddOn>();
        grid.Initialize();
        return addOn;
    }

    MarchingSquaresGrid& grid = *Spawn<MarchingSquaresGrid>();
};

TEST_F(MarchingSquaresTest, StartsAsOneTexturedSheet) {
    EXPECT_EQ(grid.MapDimensions(), Vector2Int(11, 11));
    EXPECT_EQ(grid.TotalValue(), 242);
    EXPECT_EQ(grid.GetTransform().ChildCount(), 4);
    EXPECT_EQ(TrianglesOf(grid).size(), 200u);
    EXPECT_TRUE(Physics::Raycast({{0.33f, 0.41f, -1}}));
    for (const Ref<MeshFilter>& chunk : grid.GetComponentsInChildren<MeshFilter>()) {
        for (std::size_t i = 0; i < chunk->mesh->Vertices().size(); ++i) {
            const Vector2 position = chunk->GetTransform().TransformPoint(chunk->mesh->Vertices()[i]);
            ASSERT_THAT(chunk->mesh->Uvs().at(i), IsNear(position + 0.5f, 1e-5f));
        }
    }

    grid.m_RoundedRectangleRadius = 0.2f;
    grid.Reset();
    EXPECT_NEAR(grid.GetVertex(0, 10), 0.5f, 1e-5f);
    EXPECT_EQ(grid.GetVertex(0, 5), 2);
}

TEST_F(MarchingSquaresTest, RejectsIndicesOutsideTheGrid) {
    EXPECT_THROW(grid.GetVertex(11, 0), std::out_of_range);
    EXPECT_THROW(grid.SetVertex(3, -1, 0), std::out_of_range);
    EXPECT_THROW(Add<MarchingSquaresLabeling>().GetLabel(-1, 3), std::out_of_range);
}

TEST_F(MarchingSquaresTest, DigsDisksInItsOwnFrame) {
    EXPECT_NEAR(grid.GetMatterInsideDisk({}, 0.1f), 5 * 1.3f, 1e-5f);
    EXPECT_EQ(grid.Dig({}, 0.1f), -6);
    EXPECT_EQ(grid.TotalValue(), 236);
    EXPECT_EQ(grid.GetVertex(4, 5), 1);
    EXPECT_EQ(grid.GetVertex(4, 4), 2);
    EXPECT_NEAR(grid.GetMatterInsideDisk({}, 0.1f), 4 * 0.3f, 1e-5f);
    EXPECT_EQ(grid.Dig({0.5f, 0.5f, 0}, 0.0f), 0);
    EXPECT_EQ(grid.Dig({1e30f, 0, 0}, 0.1f), 0);

    grid.GetTransform().SetPosition({2, 0, 0});
    grid.GetTransform().SetEulerAngles({0, 0, 90});
    grid.Dig({2, 0.3f, 0}, 0.05f);
    EXPECT_EQ(grid.GetVertexValue(8, 5), 0);
}

TEST_F(MarchingSquaresTest, DigsTurnedRectanglesWhole) {
    grid.Dig({}, {0.8f, 0.05f}, 90);
    EXPECT_NEAR(grid.GetVertex(5, 1), 0, 1e-5f);
    EXPECT_NEAR(grid.GetVertex(6, 9), 0.75f, 1e-5f);
    EXPECT_EQ(grid.GetVertex(1, 5), 2);

    grid.Reset();
    grid.Dig({}, {0.8f, 0.05f}, 45);
    EXPECT_EQ(grid.GetVertexValue(7, 3), 0);
    EXPECT_EQ(grid.GetVertexValue(7, 7), 1);
}

TEST_F(MarchingSquaresTest, EveryCaseOfACellIsAClosedPrism) {
    grid.m_Resolution = 1;
    Add<MarchingSquaresDepth>().m_BackFaces = true;
    // With the cuts halfway along the edges. Opposite corners, in cases 6 and 9, are not joined.
    const int eighths[] = {0, 1, 1, 4, 1, 4, 2, 7, 1, 2, 4, 7, 4, 7, 7, 8};
    for (int cellCase = 0; cellCase < 16; ++cellCase) {
        for (int corner = 0; corner < 4; ++corner)
            grid.SetVertex(corner % 2, corner / 2, 2 * (cellCase >> corner & 1));
        grid.UpdateGrid();
        for (const Vector3& origin : {Vector3(), Vector3(3, -7, 11)}) {
            EXPECT_NEAR(VolumeOf(TrianglesOf(grid, 0), origin) + VolumeOf(TrianglesOf(grid, 1), origin),
                        eighths[cellCase] / 8.0, 1e-4)
                << "case " << cellCase;
        }
    }
}

TEST_F(MarchingSquaresTest, FullCellsGetWallsOnlyAlongTheBorder) {
    grid.m_WorldSize = {0.7f, 1.3f};
    auto& depth = Add<MarchingSquaresDepth>();
    depth.m_DepthMaterial = std::make_shared<Material>();
    grid.Reset();
    EXPECT_EQ(TrianglesOf(grid, 1).size(), (7u * 13 - 5 * 11) * 4 * 2);
    EXPECT_EQ(grid.GetComponentInChildren<MeshRenderer>()->materials.at(1), depth.m_DepthMaterial);
}

TEST_F(MarchingSquaresTest, RebuildsJustTheChunksThatReadADig) {
    grid.Dig({-0.3f, -0.3f, 0}, 0.04f);
    EXPECT_EQ(CountRebuilds(grid), 1);
    grid.Dig({0, -0.3f, 0}, 0.04f);  // One vertex, on the column between two chunks.
    EXPECT_EQ(CountRebuilds(grid), 2);

    grid.m_MaxChunkSize = 3;
    grid.Initialize();
    Random::Generator random(3);
    for (int dig = 0; dig < 10; ++dig) {
        grid.Dig(random.InsideUnitSphere() * 0.6f, random.Range(0.03f, 0.1f));
        grid.Dig(random.InsideUnitSphere() * 0.6f, {0.15f, 0.03f}, random.Range(0.0f, 180.0f));
        ExpectUpdateEqualsFullRebuild(grid);
    }
}

TEST_F(MarchingSquaresTest, LabelsThePiecesAtEachUpdate) {
    const auto& labeling = Add<MarchingSquaresLabeling>();
    const auto& regions = labeling.Regions();
    EXPECT_EQ(regions.at(1).Count(), 121);
    EXPECT_EQ(regions.at(1)[1], Vector2(0, 1));
    EXPECT_EQ(regions.at(1)[2], Vector2(1, 0));

    for (int y = 0; y < 11; ++y) {
        for (const int x : {2, 7}) grid.SetVertex(x, y, 0);
    }
    EXPECT_EQ(labeling.GetLabel(4, 4), 1);
    grid.UpdateGrid();
    EXPECT_EQ(labeling.GetDebugString(4, 4), "L2\n");
    EXPECT_EQ(labeling.GetLabel(7, 4), 0);
    EXPECT_EQ(regions.at(1).GetRect(), (Rect{0, 0, 3, 11}));
    EXPECT_EQ(regions.at(2).GetRect(), (Rect{2, 0, 5, 11}));

    grid.Reset();
    for (int i = 0; i < 11; ++i) grid.SetVertex(i, i, 0);  // Leaves two halves that touch only diagonally.
    grid.UpdateGrid();
    EXPECT_EQ(labeling.GetLabel(0, 1), 2);
    EXPECT_EQ(regions.at(3).Count(), 0);
}

}  // namespace
}  // namespace Orvane::Programming::MarchingSquares
