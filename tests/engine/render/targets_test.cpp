/*
 * Checks what cameras, image effects, blits and overlays leave in a picture by looking up single
 * points of it. The scene tests build their objects, call Shoot to draw, and ask At for the colour
 * at a place in the main camera's units, which run from -5 to 5 on both axes. Objects meant for a
 * second camera stand near x = 100, out of the main camera's sight. The blit test works on
 * textures directly.
 */
#include "drawing_test.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

using namespace Colors;

using Targets = DrawingTest;

// Multiplies the picture by green, so that white turns green and pure red turns black.
struct KeepGreen : Component, IImageEffect {
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                       const std::shared_ptr<RenderTexture>& destination) override {
        const auto filter = std::make_shared<Material>(Resources::Load<Shader>("sprite"));
        filter->SetColor(GREEN);
        Graphics::Blit(source, *destination, filter);
    }
};

TEST_F(Targets, ALaterCameraDrawsItsViewportThroughItsEffect) {
    camera->backgroundColor = BLUE;
    // The second camera's view, 10 units high, is squeezed into the upper right quarter of the
    // screen. The quad fills y 0 to 5 of that view, which lands on screen y 2.5 to 5, so the point
    // at 4 meets the quad and the one at 1 meets the background.
    AddUnlit("quad", "#ffffff", R"("position": [100, 2.5, 5], "scale": 5)");
    KeepGreen& effect = Add("Camera", R"("orthographic": true, "depth": 1, "viewport": [0.5, 0.5, 0.5, 0.5],
                                         "backgroundColor": "#ff0000")",
                            R"("position": [100, 0, 0])")
                            ->AddComponent<KeepGreen>();
    Shoot();
    EXPECT_THAT(At(-2, -2), Shows(BLUE));
    EXPECT_THAT(At(2.5f, 4), Shows(GREEN));
    EXPECT_THAT(At(2.5f, 1), Shows(BLACK));

    effect.SetEnabled(false);
    Shoot();
    EXPECT_THAT(At(2.5f, 4), Shows(WHITE));
    EXPECT_THAT(At(2.5f, 1), Shows(RED));
}

TEST_F(Targets, ACameraThatDoesNotClearLeavesATrail) {
    WriteData("render_textures/wall.json", R"({"size": [10, 10]})");
    Add("Camera", R"("orthographic": true, "clear": "Nothing", "targetTexture": "wall")",
        R"("position": [100, 0, -5])");
    Add("MeshRenderer", R"("mesh": "quad", "material": {"shader": "unlit", "texture": "wall"})",
        R"("scale": 10)");
    const Ref<SceneObject> brush = AddUnlit("quad", "#ff0000", R"("position": [97, 3, 0], "scale": 3)");
    // A frame has to run at each position, because the trail consists of what earlier frames drew
    // into the texture.
    RunFrames();
    brush->GetTransform().SetPosition({103, -3, 0});
    RunFrames();
    Shoot();
    EXPECT_THAT(At(-3, 3), Shows(RED));
    EXPECT_THAT(At(3, -3), Shows(RED));
    EXPECT_THAT(At(3, 3), Shows(BLACK));

    Graphics::Clear(*Resources::Load<RenderTexture>("wall"));
    Shoot();
    EXPECT_THAT(At(-3, 3), Shows(BLACK));
}

TEST_F(Targets, ABlitAveragesItsTapsWithoutDarkening) {
    const auto source = std::make_shared<Texture>(4, 1);
    source->SetPixels(std::array{RED, CLEAR, CLEAR, CLEAR});
    const std::shared_ptr<RenderTexture> target = Graphics::TemporaryTarget(4, 1);
    // The first target is still held here, so a second request of the same size must not hand it
    // out again.
    EXPECT_NE(Graphics::TemporaryTarget(4, 1), target);

    const std::array<Vector2, 4> taps{{{-1, 0}, {-1, 0}, {1, 0}, {1, 0}}};
    Graphics::Blit(source, *target, std::make_shared<Material>(Resources::Load<Shader>("blur")), taps);
    Graphics::ReadBack(*target);
    // Two taps land on the red pixel 0 and two on the clear pixel 2. Alpha averages to 0.5 while
    // the colour stays full red, since clear pixels carry no weight; a plain average would give a
    // red of 0.5.
    EXPECT_THAT(target->GetPixel(1, 0), Shows(Color{1, 0, 0, 0.5f}));
    EXPECT_THAT(target->GetPixel(2, 0), Shows(CLEAR));
}

TEST_F(Targets, TheOverlayObeysMasksAndScissors) {
    const auto circle = Resources::Load<Texture>("ui/circle");
    Overlay::onScreen->Add(&owner, [&](FlatTriangles& triangles) {
        // Push confines what is drawn at mask depth 1 to the circle, and Pop with the same shape
        // takes that away, so the later white rectangle at depth 1 shows nowhere.
        triangles.AddRect({.texture = circle, .maskStep = MaskStep::Push}, {0, 0, 50, 50});
        triangles.AddRect({.maskDepth = 1}, {0, 0, 100, 100}, {.color = RED});
        triangles.AddRect({.texture = circle, .maskDepth = 1, .maskStep = MaskStep::Pop}, {0, 0, 50, 50});
        triangles.AddRect({.maskDepth = 1}, {0, 0, 100, 100}, {.color = WHITE});
        triangles.AddRect({.scissor = Rect{80, 80, 20, 20}}, {0, 0, 100, 100}, {.color = GREEN});
    });
    Overlay::onCamera->Add(&owner, [](const Camera&, FlatTriangles& triangles) {
        triangles.AddRect({}, {2, -4, 2, 2}, {.color = BLUE});
    });
    Shoot();
    EXPECT_THAT(At(-2.5f, -2.5f), Shows(RED));
    // This is overlay pixel (47, 47), inside the circle's 50 by 50 square but about 31 from its
    // centre at (25, 25), beyond the radius of 25.
    EXPECT_THAT(At(-0.3f, -0.3f), Shows(BLACK));
    EXPECT_THAT(At(4, 4), Shows(GREEN));
    EXPECT_THAT(At(3, -3), Shows(BLUE));

    Texture region(2, 1);
    Graphics::ReadScreenPixels({99, 90}, region);
    // The screen is 100 pixels wide, so column 99 is green and column 100, past the edge, reads as
    // clear.
    EXPECT_THAT(region.GetPixels(), testing::ElementsAre(GREEN, CLEAR));
}

}  // namespace
}  // namespace Engine
