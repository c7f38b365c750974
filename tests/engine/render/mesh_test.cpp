/*
 * Builds meshes from JSON parts and compares volume, bounds and colours with values worked out by
 * hand, then checks that bad parts and bad indices are refused. Compose turns a part's text into a
 * loaded mesh, and Volume reduces its triangles to one number that holes or reversed faces would
 * upset.
 */
#include "engine/render/mesh.h"

#include "engine/core/errors.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class MeshTest : public EngineTest {
protected:
    // Unloading at once makes the next call read the rewritten file instead of the mesh already
    // loaded; the returned pointer keeps this one alive. The fixed name also lets a part refer to
    // its own mesh, as one bad case does.
    std::shared_ptr<Mesh> Compose(const std::string& part) {
        WriteData("meshes/tested.json", R"({"parts": [{)" + part + "}]}");
        const auto mesh = Resources::Load<Mesh>("tested");
        Resources::Unload(mesh);
        return mesh;
    }
};

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    // The origin does not matter to a closed surface. Shifting it makes a missing face count even
    // where its plane passes through the mesh's centre, as it would otherwise add zero.
    const auto corner = [&](std::size_t i) {
        return mesh.Vertices()[mesh.Triangles()[i]] + Vector3(1, 2, 3);
    };
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6.0f;
    }
    return volume;
}

TEST_F(MeshTest, SolidsAreClosedAndFillTheirSize) {
    // Unless a case gives its own size, the solid measures 2 x 4 x 2. A capsule is thus a cylinder
    // of height 2 plus a unit sphere: 2 + 4/3 = 10/3 times PI, and a box with bevel 1 and many
    // rings becomes the same. The two extruded outlines run in opposite directions, yet both must
    // face outwards.
    const std::pair<std::string, float> cases[] = {
        {R"("Box")", 16},
        {R"("Box", "bevel": 1, "rings": 16)", PI * 10 / 3},
        {R"("Box", "scale": [-1, 1, 1], "flat": true)", 16},
        {R"("Sphere")", PI * 8 / 3},
        {R"("Dome")", PI * 8 / 3},
        {R"("Capsule")", PI * 10 / 3},
        {R"("Cylinder")", PI * 4},
        {R"("Cylinder", "bevel": 0.5)", PI * (3 + 7.0f / 12)},
        {R"("Cone")", PI * 4 / 3},
        {R"("Cone", "top": 0.5)", PI * 7 / 3},
        {R"("Wedge")", 8},
        {R"("Torus", "size": [2, 0.5, 2], "scale": [1, 8, 1])", PI * PI * 0.75f},
        {R"("Lathe", "size": 1, "points": [[0, -2], [1, 0], [1, 0], [0, 2]])", PI * 4 / 3},
        {R"("Extrude", "size": [1, 1, 2], "points": [[-1, -2], [-1, 2], [0, 0], [1, 2], [1, -2], [0, -2]])",
         12},
        {R"("Extrude", "size": [1, 1, 2], "bevel": 0.5, "points": [[-1, -2], [1, -2], [1, 2], [-1, 2]])",
         40.0f / 3},
    };
    for (const auto& [shape, volume] : cases) {
        const std::string size = shape.find("size") == std::string::npos ? R"(, "size": [2, 4, 2])" : "";
        const auto mesh = Compose(R"("segments": 64, "shape": )" + shape + size);
        // The tolerance leaves room for curved surfaces built from flat facets.
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.02f) << shape;
        EXPECT_THAT(mesh->GetBounds().min, IsNear(Vector3(-1, -2, -1), 0.01f)) << shape;
        EXPECT_THAT(mesh->GetBounds().max, IsNear(Vector3(1, 2, 1), 0.01f)) << shape;
    }
}

TEST_F(MeshTest, PartsArePlacedThenRepeatedThenMirrored) {
    // The cube lands at (3, 1, 0), the step adds one at y = 4, and the turn about the origin adds
    // both at z = -3. Mirroring doubles these four to eight, with y reaching from -4.5 to 4.5.
    // Nested colours multiply: yellow times cyan is green.
    const auto mesh = Compose(R"("color": "#ffff00", "position": [2, 0, 0], "mirror": "y",
        "repeat": [{"count": 2, "step": [0, 3, 0]}, {"count": 2, "turn": [0, 90, 0]}],
        "parts": [{"mesh": "cube", "position": [1, 1, 0], "color": "#00ffff"}])");
    EXPECT_NEAR(Volume(*mesh), 8.0f, 0.01f);
    EXPECT_THAT(mesh->GetBounds().min, IsNear(Vector3(-0.5f, -4.5f, -3.5f), 0.01f));
    EXPECT_THAT(mesh->GetBounds().max, IsNear(Vector3(3.5f, 4.5f, 0.5f), 0.01f));
    EXPECT_THAT(mesh->VertexColors(), testing::Each(Colors::GREEN));
}

TEST_F(MeshTest, BadPartsAreLoadErrors) {
    // The two repeats multiply to 65536 copies, which is too many.
    for (const char* part :
         {R"("size": 2)", R"("shape": "Sphere", "segments": 0)", R"("shape": "Box", "mirror": "w")",
          R"("shape": "Lathe")", R"("mesh": "tested")", R"("shape": "Box", "subMesh": -1)",
          R"("shape": "Box", "repeat": [{"count": 256}, {"count": 256}])"}) {
        EXPECT_THAT([&] { Compose(part); },
                    testing::ThrowsMessage<LoadError>(testing::HasSubstr("meshes/tested.json")))
            << part;
    }
}

TEST_F(MeshTest, TrianglesNeverOutrunTheVertices) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_THROW(mesh.SetTriangles({0, 1, 3}), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles({0, 1, -1}), std::out_of_range);
    EXPECT_THROW(mesh.SetTriangles({0, 1, 2}, 1), std::out_of_range);
    mesh.SetTriangles({0, 1, 2});
    // Emptying the vertices would leave the triangles just set pointing at nothing.
    EXPECT_THROW(mesh.SetVertices({}), std::out_of_range);

    mesh.RecalculateNormals();
    EXPECT_THAT(mesh.Normals(), testing::Each(-Axis::FORWARD));
}

}  // namespace
}  // namespace Engine
