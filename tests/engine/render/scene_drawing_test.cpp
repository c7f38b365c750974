/*
 * Draws small scenes and compares single pixels with colours worked out by hand; others count draw
 * calls, triangles or debug lines, or expect errors. The usual path is to Add objects, Shoot a
 * picture and probe it with At, which takes world x and y since the camera looks straight along z
 * from -10. Opaque, see-through, shadowed, fogged and unusable content each have their test.
 */
#include "drawing_test.h"
#include "engine/core/build.h"
#include "engine/core/errors.h"
#include "engine/reflect/json.h"
#include "engine/render/debug_lines.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

using namespace Colors;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SceneDrawing = DrawingTest;

TEST_F(SceneDrawing, NearFrontFacesShowWhereTheyStand) {
    // Red spans x from 1 to 3 and the farther green from 1.5 to 4.5, so 2.5 shows which is in
    // front and 4 shows green alone.
    AddUnlit("quad", "#ff0000", R"("position": [2, 2, 0], "scale": 2)");
    AddUnlit("quad", "#00ff00", R"("position": [3, 2, 1], "scale": 3)");
    AddUnlit("quad", "#ffffff", R"("position": [-2, 2, 0], "rotation": [0, 180, 0])");
    // A negative scale reverses the winding of the triangles, which must not turn the front into a
    // culled back.
    AddUnlit("quad", "#0000ff", R"("position": [-2, -2, 0], "scale": [-1, 1, 1])");
    AddUnlit("quad", "#ffffff", R"("position": [2, -2, 0], "layer": "Lens")");
    // The left edge lies at x = 0.05, which is pixel 50.5, so pixel 50 is half covered and
    // smoothing must give it about half the white.
    AddUnlit("quad", "#ffffff", R"("position": [0.55, -4, 0])");
    camera->cullingMask.bits = 1;
    Shoot();

    EXPECT_THAT(At(2.5f, 2), Shows(RED));
    EXPECT_THAT(At(4, 2), Shows(GREEN));
    EXPECT_THAT(At(-2, 2), Shows(BLACK)) << "a back face";
    EXPECT_THAT(At(-2, -2), Shows(BLUE)) << "a mirrored front face";
    EXPECT_THAT(At(2, -2), Shows(BLACK)) << "outside the culling mask";
    EXPECT_NEAR(At(0, -4).r, 0.5f, 0.1f) << "an edge through the middle of a pixel";
}

TEST_F(SceneDrawing, AMaterialPaintsItsOwnSubMeshButNoPlainPart) {
    Texture halves(2, 1);
    halves.SetPixels(std::array{RED, WHITE});
    WriteData("pictures/halves.png", halves.EncodePng());
    WriteData("pictures/halves.json", R"({"wrap": "Repeat", "filter": "Point"})");
    // Tiling by 2 over a width of 8 makes each texel 2 wide: red, white, red, white from x = -4.
    // Multiplied by the yellow, white turns yellow and red stays red. The plain part keeps its
    // blue, which the yellow would turn black.
    const Ref<MeshRenderer> renderer = Add("MeshRenderer", R"("mesh": {"parts": [
        {"shape": "Quad", "size": [8, 2, 0]},
        {"shape": "Quad", "position": [-3, 3, 0], "plain": true, "color": "#0000ff"},
        {"shape": "Quad", "position": [3, 3, 0], "subMesh": 1}]},
        "materials": [{"shader": "unlit", "texture": "halves", "tiling": [2, 1], "color": "#ffff00"},
                      {"color": "#000000", "emission": "#00ff00"}])")
                                           ->GetComponent<MeshRenderer>();
    Shoot();
    EXPECT_THAT(At(-3, 0), Shows(RED));
    EXPECT_THAT(At(-1, 0), Shows(Color{1, 1, 0}));
    EXPECT_THAT(At(1, 0), Shows(RED));
    EXPECT_THAT(At(-3, 3), Shows(BLUE));
    EXPECT_THAT(At(3, 3), Shows(GREEN));

    Texture& texture = *renderer->SharedMaterial()->MainTexture();
    // The changed pixel reaches the picture after Apply, with no change to the renderer.
    texture.SetPixel(0, 0, GREEN);
    texture.Apply();
    // Without weights the plain part is painted too: blue times yellow is black.
    renderer->mesh->SetMaterialWeights({});
    Shoot();
    EXPECT_THAT(At(-3, 0), Shows(GREEN));
    EXPECT_THAT(At(-3, 3), Shows(BLACK));
}

TEST_F(SceneDrawing, SeeThroughThingsBlendFromFarToNear) {
    // The alpha 80 is about half. Red over blue gives half of each at the centre.
    const std::string glass =
        R"("mesh": "quad", "material": {"shader": "unlit", "blend": "Alpha"}, "color": )";
    Add("MeshRenderer", glass + R"("#ff000080")", R"("scale": 4)");
    Texture square(8, 8);
    square.SetPixels(std::vector(64, WHITE));
    WriteData("pictures/square.png", square.EncodePng());
    // Eight pixels at scale 100 span x and y from -4 to 4, which takes 100 pixels to the unit. At
    // x = 4.5 the line therefore has only black behind it.
    Add("SpriteRenderer", R"("sprite": "square", "color": "#0000ff")",
        R"("position": [0, 0, 1], "scale": 100)");
    // The line lies behind the sprite, but its higher sorting order draws it later, so it blends
    // over the blue instead of vanishing under it.
    Add("LineRenderer", R"("positions": [[-5, 3, 2], [5, 3, 2]], "width": 1, "color": "#00ff0080",
                           "sortingOrder": 1)");
    // The opaque quad stands nearest and has to hide the line, even though that is blended.
    AddUnlit("quad", "#ffffff", R"("position": [3, 3, -1])");
    Shoot();

    EXPECT_THAT(At(0, 0), Shows(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(0, 3), Shows(Color{0, 0.5f, 0.5f}));
    EXPECT_THAT(At(4.5f, 3), Shows(Color{0, 0.5f, 0}));
    EXPECT_THAT(At(3, 3), Shows(WHITE));
}

TEST_F(SceneDrawing, TheSunCastsShadowsEvenFromOutOfView) {
    Add("Atmosphere", R"("ambientSky": "#0000ff", "ambientGround": "#0000ff")");
    // The light travels along (0.87, 0, 0.5) and meets the quad at 60 degrees, so half the red
    // arrives on top of the full blue ambient light.
    Add("Sun", R"("color": "#ff0000")", R"("rotation": [0, 60, 0])");
    Add("MeshRenderer", R"("mesh": "quad")", R"("scale": 10)");
    // Ten units along the light from this cube lies (0, 2, 0), so its shadow falls into the
    // picture although the cube itself is left of the view.
    Add("MeshRenderer", R"("mesh": "cube")", R"("position": [-8.66, 2, -5])");
    Add("MeshRenderer", R"("mesh": "cube", "shadows": "Off")", R"("position": [-8.66, -2, -5])");
    Shoot();

    EXPECT_THAT(At(0, 2), Shows(BLUE));
    // The row crosses the spot where the second cube's shadow would fall and most of the quad, so
    // patches of false self-shadowing would show as well.
    for (float x = -4.5f; x < 5.0f; x += 0.3f) EXPECT_THAT(At(x, -2), Shows(Color{0.5f, 0, 1})) << x;
}

TEST_F(SceneDrawing, ACoarserMeshMayCastTheShadow) {
    Add("Atmosphere", R"("ambientSky": "#0000ff", "ambientGround": "#0000ff")");
    Add("Sun", R"("color": "#ff0000")", R"("rotation": [0, 60, 0])");
    Add("MeshRenderer", R"("mesh": "quad")", R"("scale": 10)");
    Add("MeshRenderer", R"("mesh": {"parts": [{"shape": "Box", "size": 4}], "shadow": "cube"})",
        R"("position": [-8.66, 0, -5])");
    Shoot();

    EXPECT_THAT(At(0, 0), Shows(BLUE));
    EXPECT_THAT(At(0, 1.5f), Shows(Color{0.5f, 0, 1}));
}

TEST_F(SceneDrawing, ACoarserMeshStandsInFromAfar) {
    // The boxes stand about 10 and 15 from the camera, on either side of the 12 where the distant
    // mesh takes over.
    const std::string mesh = R"("material": "unlit", "mesh": {"parts": [{"shape": "Box", "color": "#ff0000"}],
        "distantFrom": 12, "distant": {"parts": [{"shape": "Box", "color": "#0000ff"}]}})";
    Add("MeshRenderer", mesh, R"("position": [-2, 0, 0])");
    Add("MeshRenderer", mesh, R"("position": [2, 0, 5])");
    Shoot();

    EXPECT_THAT(At(-2, 0), Shows(RED));
    EXPECT_THAT(At(2, 0), Shows(BLUE));
}

TEST_F(SceneDrawing, ThingsFadeIntoFogAndSky) {
    // Distance fog starts at 10, just where the first quad stands, and is half way at 15, where
    // the second one's white mixes with half red. Below -3 the height fog is complete, and the
    // quad takes the sky's colour at the same height.
    Add("Atmosphere", R"("fog": true, "fogColor": "#ff0000", "fogStart": 10, "fogEnd": 20,
        "heightFog": true, "heightFogTop": 0, "heightFogBottom": -3, "skybox": {"shader": "sky",
        "colors": {"_SkyColor1": "#ff0000", "_SkyColor2": "#00ff00", "_SkyColor3": "#0000ff"}})");
    AddUnlit("quad", "#ffffff", R"("scale": [1, 10, 1])");
    AddUnlit("quad", "#ffffff", R"("position": [2, 2, 5])");
    Shoot();

    EXPECT_THAT(At(-4, 4.95f), Shows(RED));
    EXPECT_THAT(At(-4, 0), Shows(GREEN));
    EXPECT_THAT(At(-4, -4.95f), Shows(BLUE));
    EXPECT_THAT(At(0, 2), Shows(WHITE));
    EXPECT_THAT(At(2, 2), Shows(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(At(0, -4), Shows(At(-4, -4)));
}

TEST_F(SceneDrawing, ACrowdTakesNoMoreDrawCallsThanAFew) {
    Add("Sun", R"("shadowDistance": 45)");
    // The scene keeps growing, so the three results below are for 5, 50 and 60 of each kind and
    // must be taken in that order. The particle systems get no position and stay in view, so in
    // the last round they add 10 quads of 2 triangles, while the pieces at x = 500 add none.
    const auto addAndDraw = [&](int count, int x) {
        for (int i = 0; i < count; ++i) {
            Add("JointedRenderer",
                R"("pieces": [{"bone": "#", "mesh": "cube"}, {"bone": "#", "mesh": "quad"}])",
                fmt::format(R"("position": [{}, 0, {}])", x, i * 0.1));
            Add("ParticleSystem", R"("burst": 1, "texture": "particles/flame")");
        }
        RunFrames();
        Shoot();
        return Graphics::LastFrameStats();
    };
    const Graphics::FrameStats few = addAndDraw(5, 0), many = addAndDraw(45, 0),
                               withUnseen = addAndDraw(10, 500);

    EXPECT_EQ(many.drawCalls, few.drawCalls);
    EXPECT_EQ(many.triangles, few.triangles * 10);
    EXPECT_EQ(withUnseen.triangles, many.triangles + 10 * 2) << "only the particles are new";
}

TEST_F(SceneDrawing, BrokenPosesSpoilNothingElse) {
    Add("Sun", R"("shadowDistance": 45)");
    AddUnlit("quad", "#ff0000", R"("position": [3, 3, 0])");
    // Not-a-number and infinity cannot be placed, and a zero scale flattens a thing to a point.
    // The sun is there so that these objects also pass through the shadow work, and the red quad
    // shows that the rest is still drawn.
    for (const float value : {NAN, INFINITY, 0.0f}) {
        for (const auto& [type, fields] : {std::pair{"MeshRenderer", R"("mesh": "cube")"},
                                           {"SpriteRenderer", R"("sprite": "ui/circle")"},
                                           {"ParticleSystem", R"("burst": 3, "worldSpace": false)"}}) {
            Add(type, fields)->GetTransform().SetPosition(Vector3(value));
            Add(type, fields)->GetTransform().SetLocalScale(Vector3(value));
        }
        SceneObject::Create("Line").AddComponent<LineRenderer>().positions = {Vector3(value), Vector3()};
    }
    RunFrames();
    Shoot();
    EXPECT_THAT(At(3, 3), Shows(RED));

    // With the camera itself unusable there is no picture to judge, so not throwing is enough.
    camera->GetTransform().SetPosition(Vector3(NAN));
    camera->viewport.width = NAN;
    EXPECT_NO_THROW(Shoot());
}

TEST_F(SceneDrawing, DebugLinesShowInDebugBuildsUntilTheyExpire) {
    // This line lasts 0.5 seconds and is still there at 0.4 but gone at 0.6; the second, without a
    // duration, is gone by the first check. The counts are the same in both kinds of build, only
    // the drawing differs.
    DebugLines::Draw({-4, 0, 0}, {4, 0, 0}, GREEN, 0.5f);
    DebugLines::Draw({0, -4, 0}, {0, 4, 0});
    RunSeconds(0.4);
    Shoot();
    EXPECT_THAT(At(2, 0), Shows(IS_DEBUG_BUILD ? GREEN : BLACK));
    EXPECT_EQ(DebugLines::Count(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(DebugLines::Count(), 0);
}

TEST_F(SceneDrawing, AShaderThatDoesNotCompileIsALoadError) {
    WriteData("shaders/broken.glsl", "void main() { nonsense; }");
    // Adding the object and loading the shader both succeed, and IsSupported answers without
    // throwing; the error comes when a frame has to use the shader.
    Add("MeshRenderer", R"("mesh": "cube", "material": {"shader": "broken"})");

    EXPECT_TRUE(Graphics::IsSupported(*Resources::Load<Shader>("blur")));
    EXPECT_FALSE(Graphics::IsSupported(*Resources::Load<Shader>("broken")));
    EXPECT_THAT([&] { Shoot(); }, ThrowsMessage<LoadError>(HasSubstr("shaders/broken.glsl")));
}

TEST_F(SceneDrawing, FramesAreSavedAndCounted) {
    AddUnlit("quad", "#ff0000", R"("position": [3, 3, 0])");
    Graphics::SaveScreenshot(Home() / "saved.png");
    const std::string shot = (Home() / "shot.png").string();
    // The script waits, takes a shot and prints its figures as JSON. Half a second makes 30 frames
    // at 60 a second, and the two objects are the camera and the quad, which takes one draw call
    // of two triangles.
    const Value stats = Json::Parse(Play("wait 0.5\nshot " + shot + "\nstats"));

    for (const Path& file : {Path(shot), Home() / "saved.png"}) {
        picture = Texture::Decode(ReadFile(file));
        EXPECT_THAT(At(3, 3), Shows(RED));
        EXPECT_THAT(At(3, -3), Shows(BLACK));
    }
    for (const auto& [key, value] :
         {std::pair{"frames", 30}, {"objects", 2}, {"draw_calls", 1}, {"triangles", 2}}) {
        EXPECT_EQ(stats.At(key).AsInteger(), value) << key;
    }
    EXPECT_GT(stats.At("rss_mb").AsNumber(), 1.0);
}

}  // namespace
}  // namespace Engine
