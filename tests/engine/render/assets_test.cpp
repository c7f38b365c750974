/*
 * Loads pictures, sprites and materials through Resources and checks what comes out, including the
 * LoadError that damaged or mistaken files give. The failing cases write their own file first and
 * expect its path in the message. The last test follows one material from the shared resource to a
 * renderer's own copy.
 */
#include "drawing_test.h"
#include "engine/core/errors.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

using namespace Colors;
using testing::HasSubstr;
using testing::ThrowsMessage;

using RenderAssets = EngineTest;

TEST_F(RenderAssets, PicturesLoadBottomRowFirstWithTheirSideFile) {
    const auto gradient = Resources::Load<Texture>("ui/gradient");
    EXPECT_LT(gradient->GetPixel(0, 0).a, 0.1f);
    EXPECT_GT(gradient->GetPixel(0, 9999).a, 0.9f);
    EXPECT_EQ(Resources::Load<Sprite>("ui/button")->border, Vector4(48, 64, 48, 48));
}

TEST_F(RenderAssets, PixelsSurviveEncoding) {
    Texture texture(16, 32);
    // 256 pixels fill rows 0 to 15, so the lower half is red and the upper keeps its initial
    // white. The probes at rows 4 and 28 lie far from the border, which JPEG blurs, and would swap
    // colours if decoding flipped the picture.
    for (int i = 0; i < 256; ++i) texture.SetPixel(i % 16, i / 16, RED);
    for (const std::string& bytes : {texture.EncodePng(), texture.EncodeJpeg()}) {
        const auto decoded = Texture::Decode(bytes);
        EXPECT_THAT(decoded->GetPixel(4, 4), Shows(RED));
        EXPECT_THAT(decoded->GetPixel(4, 28), Shows(WHITE));
    }
    // Columns 10 to 16 are asked for, one past the last column, 15.
    EXPECT_THROW(texture.GetPixels(10, 0, 7, 1), std::out_of_range);
    EXPECT_THROW(Texture(0, 1), std::invalid_argument);
}

TEST_F(RenderAssets, ADamagedPictureIsALoadError) {
    const std::string whole = Texture(64, 64).EncodePng();
    for (const std::string& bytes :
         {std::string(), std::string("no picture"), whole.substr(0, whole.size() / 2)}) {
        WriteData("pictures/damaged.png", bytes);
        EXPECT_THAT([] { Resources::Load<Sprite>("damaged"); },
                    ThrowsMessage<LoadError>(HasSubstr("pictures/damaged.png")));
    }
}

TEST_F(RenderAssets, AMaterialSetsOnlyWhatItsShaderDeclares) {
    // A property must match in name and in kind, and belong to the shader in use: _Color is
    // refused as a float, _Emission under the sky shader.
    for (const auto& [json, field] :
         {std::pair{R"({"floats": {"_Glos": 1}})", "floats._Glos"},
          {R"({"floats": {"_Color": 1}})", "floats._Color"},
          {R"({"colors": {"_Emission": "#ffffff"}, "shader": "sky"})", "colors._Emission"}}) {
        WriteData("materials/odd.json", json);
        EXPECT_THAT([] { Resources::Load<Material>("odd"); },
                    ThrowsMessage<LoadError>(HasSubstr(std::string("materials/odd.json: ") + field)));
    }
}

TEST_F(RenderAssets, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    const auto shared = Resources::Load<Material>("sky");
    const Color initial = shared->GetColor("_SkyColor1");
    EXPECT_NE(initial, CLEAR) << "the shader gives it";
    const Ref<MeshRenderer> renderer = Spawn<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    // From here on the renderer's SharedMaterial returns the copy, while the local pointer still
    // holds the loaded one. The second OwnMaterial call reuses the copy, or the red would be lost.
    renderer->OwnMaterial().SetColor(Shader::PropertyId("_SkyColor1"), RED);

    EXPECT_EQ(renderer->OwnMaterial().name, "sky (Instance)");
    EXPECT_EQ(renderer->SharedMaterial()->GetColor("_SkyColor1"), RED);
    EXPECT_EQ(shared->GetColor("_SkyColor1"), initial);
}

}  // namespace
}  // namespace Engine
