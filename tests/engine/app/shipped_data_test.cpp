/*
 * Loads the assets, templates, scenes and shaders found in the data folder, so that broken data
 * shows up here and not in play. Loading a tree does not prove that its clips fit it, so
 * BindEveryClip binds them to it, and a track without a target throws.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/device/window.h"
#include "engine/render/gl/program.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ShippedData = EngineTest;

/// In play a clip is bound only when it is first used, and some are used seldom.
void BindEveryClip(SceneObject& tree) {
    // Inactive objects are included because their clips may be played once they are switched on.
    for (const Ref<Animation>& player : tree.GetComponentsInChildren<Animation>(Inactive::Include)) {
        if (player->clip) ClipMixer().Bind(player->GetTransform(), player->clip);
        for (const auto& clip : player->clips) ClipMixer().Bind(player->GetTransform(), clip);
    }
    for (const Ref<Animator>& player : tree.GetComponentsInChildren<Animator>(Inactive::Include)) {
        if (!player->Controller()) continue;
        for (const AnimatorController::State& state : player->Controller()->states) {
            for (const auto& motion : state.motions) ClipMixer().Bind(player->GetTransform(), motion.clip);
        }
    }
}

TEST_F(ShippedData, EveryAssetLoads) {
    int count = 0;
    for (const TypeInfo* type : Registry::TypesDerivedFrom(TypeOf<Asset>())) {
        const AssetFiles* files = type->FindAttribute<AssetFiles>();
        // An asset type without this attribute names no folder to list.
        if (!files) continue;
        for (const std::string& name : DataFolder::List(files->folder, files->extension)) {
            EXPECT_NO_THROW(Resources::Load(name, *type));
            ++count;
        }
    }
    // Without this the test would pass on an empty or misplaced data folder.
    EXPECT_GT(count, 0);
}

TEST_F(ShippedData, EveryTemplateLoadsAndFindsWhatItsClipsDrive) {
    for (const std::string& name : DataFolder::List("templates", ".json")) {
        EXPECT_NO_THROW(BindEveryClip(*Resources::LoadTemplate(name))) << name;
    }
}

TEST_F(ShippedData, EverySceneStartsAndFindsWhatItsClipsDrive) {
    for (const std::string& name : DataFolder::List("scenes", ".json")) {
        // Each scene gets a fresh run, so a failure or leftover objects from one cannot affect the
        // next.
        Relaunch();
        App().LoadScene(name);
        RunFrames(3);
        for (Transform* root : Scene::Roots()) EXPECT_NO_THROW(BindEveryClip(root->GetObject())) << name;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << name;
    }
}

TEST_F(ShippedData, EveryShaderCompilesWithEveryCombinationOfSwitches) {
    Window::RequireGraphics();
    for (const std::string& name : DataFolder::List("shaders", ".glsl")) {
        if (name.starts_with("include/")) continue;
        // Five switches make 32 variants, one bit each: 6 is binary 00110 and turns on the second
        // and third. A further switch in Variant needs another bit here and in the initializer
        // below.
        for (unsigned bits = 0; bits < 1 << 5; ++bits) {
            const auto has = [bits](int bit) { return (bits >> bit & 1) != 0; };
            const Gl::Variant variant{has(0), has(1), has(2), has(3), has(4)};
            // Stops at the first failure, since one broken shader would otherwise repeat its error
            // for up to 32 variants.
            ASSERT_NO_THROW(Gl::Program(*Resources::Load<Shader>(name), variant)) << "switches " << bits;
        }
    }
}

}  // namespace
}  // namespace Engine
