/*
 * Runs the helpers for transforms, cameras, curves, animators and materials against real scene
 * objects. A typical case spawns a small scene, changes it through a helper and reads the result
 * back through the engine's own accessors. The geometric cases use positions and sizes that can be
 * checked by hand. Some steps build on the state that an earlier step left, so their order
 * matters.
 */
#include "engine/scene/resources.h"
#include "foundation/editor/hierarchy_header.h"
#include "foundation/extensions/animation_extensions.h"
#include "foundation/extensions/camera_extensions.h"
#include "foundation/extensions/material_extensions.h"
#include "foundation/extensions/transform_extensions.h"
#include "foundation/extensions/vector_extensions.h"
#include "support/engine_test.h"

namespace Orvane {
namespace {

using namespace TransformExtensions;
using SceneExtensionsTest = EngineTest;

TEST_F(SceneExtensionsTest, ChildrenLeaveAndComeBackInOrder) {
    Transform& root = Spawn(R"({"name": "A", "position": [1, 0, 0],
        "children": [{"name": "B", "children": [{"name": "D"}]}, {"name": "C"}]})")
                          ->GetTransform();
    // The returned list is what Reparent needs later to restore the children in their old order. B
    // has no offset of its own, so keeping its place in the world means ending up at the position
    // of A.
    const std::vector<Ref<Transform>> children = DeparentChildren(root);
    EXPECT_EQ(GetPath(*children.at(0)), "/B");
    EXPECT_THAT(children.at(0)->Position(), IsNear(Vector3(1, 0, 0), 1e-6f));
    Reparent(root, children);
    EXPECT_EQ(GetPath(root.Child(1)), "/A/C");

    SetLayer(root, 3);
    EXPECT_EQ(root.Find("B/D")->GetObject().Layer(), 3);
    ClearChildren(root);
    // The count is read after a frame has run, so the check also holds when destruction waits for
    // the frame to end.
    RunFrames();
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneExtensionsTest, AHeaderLoadsFromDataAndGoesToTheWorldsOrigin) {
    const auto header = Spawn(R"({"position": [1, 2, 3], "children": [{"components": [
        {"type": "HierarchyHeader", "title": "Traps", "alignment": "Center"}]}]})")
                            ->GetComponentInChildren<EditorTools::HeaderEditor::HierarchyHeader>();
    header->MoveToOrigin();
    EXPECT_EQ(header->title, "Traps");
    // The parent stands unrotated at (1, 2, 3), so reaching the world's origin takes the opposite
    // local offset.
    EXPECT_EQ(header->GetTransform().LocalPosition(), Vector3(-1, -2, -3));
}

TEST_F(SceneExtensionsTest, MarginsAreMeasuredInwards) {
    RectTransform& parent = SceneObject::CreateRect("Parent").GetRect();
    RectTransform& rect = SceneObject::CreateRect("Rect", parent).GetRect();
    rect.SetAnchorMin(Vector2(0));
    rect.SetAnchorMax(Vector2(1));
    rect.SetPivot({0.25f, 1.0f});
    // Every setter returns the rect, so the calls nest and run from the inside out: left 1, right
    // 2, top 4, bottom 8. Four different margins and an off-centre pivot would expose sides that
    // were swapped or measured from the pivot.
    SetBottom(SetTop(SetRight(SetLeft(rect, 1), 2), 4), 8);

    RectTransform& copy = SceneObject::CreateRect("Copy", parent).GetRect();
    CopyFrom(copy, rect);
    // The parent spans -50 to 50 on both axes. The lower left corner is therefore (-50 + 1, -50 +
    // 8) and the upper right one (50 - 2, 50 - 4).
    EXPECT_THAT(copy.WorldCorners()[0], IsNear(Vector3(-49, -42, 0), 1e-4f));
    EXPECT_THAT(copy.WorldCorners()[2], IsNear(Vector3(48, 46, 0), 1e-4f));
    EXPECT_THAT(VectorExtensions::Rotate({2, 1}, 90), IsNear(Vector2(-1, 2), 1e-6f));
}

TEST_F(SceneExtensionsTest, ACameraIsAimedByItsWidth) {
    using namespace CameraExtensions;
    Camera& camera = *Spawn<Camera>();
    camera.GetTransform().SetPosition({0, 5, 0});
    camera.GetTransform().SetEulerAngles({0, 90, 0});
    SetHorizontalFOV(camera, 90);
    // Turned by 90 degrees, the camera looks along +X and has -Z on its right. Half of the 90
    // degree view is 45, so at distance 10 the visible half width is 10 * tan(45) = 10, which puts
    // this point exactly on the right edge.
    const Vector3 atRightEdge(10, 5, -10);
    EXPECT_THAT(GetNormalizedScreenPosition(camera, atRightEdge), IsNear(Vector2(1, 0.5f), 1e-4f));
    EXPECT_THAT(
        GetWorldPositionOnPlane(camera, {camera.PixelRect().width, camera.PixelRect().height / 2}, 10),
        IsNear(atRightEdge, 1e-2f));

    camera.orthographic = true;
    SetHorizontalOrthographicSize(camera, 20);
    // The size counts as half the width: 10 units right of the centre out of a full 40 gives 0.5 +
    // 0.25.
    EXPECT_THAT(GetNormalizedScreenPosition(camera, atRightEdge), IsNear(Vector2(0.75f, 0.5f), 1e-4f));

    RemoveCulling(camera, "Default");
    // "Default" is layer 0, so removing it clears the lowest bit and leaves the others set.
    EXPECT_EQ(camera.cullingMask.bits, ~1u);
    AddCulling(camera, "Default");
    EXPECT_EQ(camera.cullingMask.bits, ~0u);
    EXPECT_THROW(AddCulling(camera, "No such layer"), ValueError);
}

TEST_F(SceneExtensionsTest, AReversedCurvePlaysBackwards) {
    // The keys are unevenly spaced and their tangents differ, so mirroring the times alone would
    // not pass.
    const AnimationCurve curve({{0, 5, 0, 3}, {0.5f, 1, -2, 4}, {2, 7, 1, 0}});
    const AnimationCurve reversed = AnimationExtensions::Reverse(curve);
    // A step of 0.25 is exact in binary, so the loop does reach the end at 2.
    for (float time = 0; time <= 2; time += 0.25f) {
        EXPECT_NEAR(reversed.Evaluate(time), curve.Evaluate(2 - time), 1e-4f) << time;
    }
}

struct Idle : StateMachineBehaviour {};
// Exists so that a search for the base type has a derived behaviour to refuse.
struct DeepIdle : Idle {};

TEST_F(SceneExtensionsTest, AnAnimatorResetsItsParametersAndFindsExactBehaviours) {
    using namespace AnimationExtensions;
    const auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Speed", AnimatorParameterType::Float, 2},
                              {"Jump", AnimatorParameterType::Trigger}};
    controller->states.emplace_back().behaviours = {std::make_shared<DeepIdle>()};
    Animator& animator = *Spawn<Animator>();
    animator.SetController(controller);
    animator.SetFloat("Speed", 9);
    animator.SetTrigger("Jump");

    // Limited to triggers, the reset leaves Speed at 9; the later call without a type brings it
    // back to its default of 2.
    Reset(animator, AnimatorParameterType::Trigger);
    EXPECT_FALSE(animator.GetBool("Jump"));
    EXPECT_EQ(animator.GetFloat("Speed"), 9);
    Reset(animator);
    EXPECT_EQ(animator.GetFloat("Speed"), 2);
    EXPECT_NE(GetBehaviour<DeepIdle>(animator), nullptr);
    EXPECT_THROW(GetBehaviour<Idle>(animator), std::logic_error);
}

TEST_F(SceneExtensionsTest, ACopiedMaterialLeadsBackToItsOriginal) {
    WriteData("materials/Skin.json", "{}");
    const auto skin = Resources::Load<Material>("Skin");
    EXPECT_EQ(Materials::FindOriginalMaterial(skin->Copy()), skin);
    EXPECT_EQ(Materials::FindOriginalMaterial(skin), skin);
    // The search undoes one level of copying, so a copy of a copy leads to null and not to the
    // skin.
    EXPECT_EQ(Materials::FindOriginalMaterial(skin->Copy()->Copy()), nullptr);
    EXPECT_THAT(Shaders::GetColorPropertiesNames(*skin->GetShader()),
                testing::AllOf(testing::Contains("_Color"), testing::Not(testing::Contains("_MainTex"))));
}

}  // namespace
}  // namespace Orvane
