/*
 * Checks world positions in a tree of transforms and the layout of nested rectangles. Both tests
 * change an ancestor and then read a descendant, so a world value that was kept too long would be
 * noticed.
 */
#include "engine/scene/rect_transform.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, FollowsItsAncestorsAndKeepsItsWorldPoseUnderANewParent) {
    Transform& root = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
        "children": [{"name": "arm", "children": [{"name": "hand", "position": [0, 0, 1]}]}]})")
                          ->GetTransform();
    const Ref<Transform> hand = root.Find("arm/hand");
    // The hand's (0, 0, 1) is doubled by the scale and turned onto x by the 90 degrees, giving (2,
    // 0, 0), to which the root's (1, 0, 0) is added.
    EXPECT_THAT(hand->Position(), IsNear(Vector3(3, 0, 0), 1e-5f));

    const auto version = hand->WorldVersion();
    root.SetPosition({1, 5, 0});
    EXPECT_NE(hand->WorldVersion(), version);
    // A transform cannot go under its own descendant; the refusal leaves the tree as it was, which
    // the next steps rely on.
    EXPECT_THROW(root.SetParent(hand), std::invalid_argument);

    root.GetObject().SetActive(false);
    // Without a parent the local values must equal the former world pose, including the scale of
    // 2. The hand also becomes active, as only its ancestor was switched off.
    hand->SetParent(nullptr);
    EXPECT_TRUE(hand->GetObject().ActiveInHierarchy());
    EXPECT_THAT(hand->LocalPosition(), IsNear(Vector3(3, 5, 0), 1e-5f));
    EXPECT_THAT(hand->Forward(), IsNear(Axis::RIGHT, 1e-5f));
    EXPECT_THAT(hand->LocalScale(), IsNear(Vector3(2), 1e-5f));

    // A parent with zero scale cannot be inverted, so no local pose could restore the world pose;
    // the values must at least stay finite.
    root.SetLocalScale({});
    hand->SetParent(root);
    EXPECT_TRUE(IsFinite(hand->LocalPosition()) && IsFinite(hand->LocalScale()));
}

TEST_F(TransformTest, RectanglesFollowTheirAnchorsAndAgreeWithTheirPosition) {
    RectTransform& panel = Spawn(R"({"rect": {"sizeDelta": [200, 100]}, "children": [
        {"rect": {"stretch": [10, 20, 30, 40]}, "children": [
            {"rect": {"anchor": [1, 1], "pivot": [1, 1], "anchoredPosition": [-5, -5]}}]}]})")
                               ->GetRect();
    RectTransform& inner = panel.Child(0).GetRect();
    RectTransform& corner = inner.Child(0).GetRect();
    // The stretch gives the margins left, bottom, right and top: 200 - 10 - 30 = 160 and 100 - 20
    // - 40 = 40.
    EXPECT_EQ(inner.Size(), Vector2(160, 40));

    panel.SetSize({400, 200});
    // The panel now reaches to (200, 100), so the inner upper right corner is at (170, 60), and
    // the offset of -5 on both axes gives (165, 55).
    EXPECT_EQ(corner.WorldCorners()[2], Vector3(165, 55, 0));
    corner.SetPosition({170, 60, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(0));
}

}  // namespace
}  // namespace Engine
