/*
 * Plays one-second clips on a shared box and checks it halfway and after the end. PlayToMiddle
 * builds and starts a timeline, and PlayToEnd runs out the one started last, so they are called in
 * that order. The box stays the same within a test: a later clip meets it moved, resized or hidden
 * by an earlier one and must still work from its original state.
 */
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/painter.h"
#include "ui/screens/clips/uta_float_getter.h"
#include "ui/screens/uta_director.h"
#include "ui/timeline_test.h"

namespace Orvane::UI::TimelineAnimations {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string BACKWARDS = R"("m_AnimationCurve": [[0, 1], [1, 0, "Linear"]])";

/// The centre of gravity of what the image paints, in its own space.
Vector2 PaintedCentre(const Image& image) {
    FlatTriangles triangles;
    Painter painter(triangles);
    image.PaintShape(painter, Colors::WHITE);
    Vector2 moment;
    float area = 0.0f;
    for (std::size_t i = 0; i < triangles.Indices().size(); i += 3) {
        const auto corner = [&](int n) { return triangles.Vertices()[triangles.Indices()[i + n]].position; };
        // The length of the cross product is twice the area of the triangle, whichever way its
        // corners run. The factor cancels out in the division below, which needs at least one
        // triangle with an area.
        const float weight = glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
        moment += Vector2(corner(0) + corner(1) + corner(2)) / 3.0f * weight;
        area += weight;
    }
    return moment / area;
}

class ScreenClipTest : public TimelineTest {
protected:
    /// Plays a one-second clip on the box, in a nested group, up to its middle.
    void PlayToMiddle(const std::string& kind, const std::string& fields, const std::string& key = "box") {
        // Doubled braces are how fmt writes single ones. The clip lies two groups deep, so tracks
        // must be found below the top level. The fields follow a comma and cannot be left out.
        SpawnPlayer<UTADirector>(fmt::format(R"({{ "type": "UTATimelineAsset", "tracks": [
            {{ "type": "GroupTrack", "tracks": [{{ "type": "GroupTrack", "tracks": [
                {{ "type": "UTAPlayableTrack", "clips": [{{ "duration": 1, "asset": {{
                    "type": "TimelineAnimations.{}", "m_AffectedTransform": "{}", {} }} }}] }}] }}] }}] }})",
                                             kind, key, fields))
            ->Play();
        RunPlay(0.5);
    }
    // 0.5 + 0.6 seconds lies past the end of the clip, so its last values have been applied.
    void PlayToEnd() { RunSeconds(0.6); }
};

TEST_F(ScreenClipTest, SlidesThroughEveryEdgeAndAlwaysMeasuresFromHome) {
    const Vector2 home(40, 60);
    // The box is 200 by 100 and must just clear the canvas: 640 is half of 1080 plus 100, and 1010
    // is half of 1920 plus 50. The other coordinate stays at home.
    const std::pair<const char*, Vector2> edges[] = {
        {"Right", {640, 60}}, {"Left", {-640, 60}}, {"Top", {40, 1010}}, {"Bottom", {40, -1010}}};
    for (const auto& [edge, outside] : edges) {
        SCOPED_TRACE(edge);
        PlayToMiddle("OutOfScreenTranslation", fmt::format(R"("m_AnimationType": "OutTo{}")", edge));
        EXPECT_THAT(box->AnchoredPosition(), IsNear((home + outside) / 2.0f, 0.1f));
        PlayToEnd();
        EXPECT_THAT(box->AnchoredPosition(), IsNear(outside, 0.01f));
        EXPECT_FALSE(IsShown());

        // The box is now hidden and outside. The clip has to show it again and aim for the home it
        // had before sliding out, not for where it stands.
        PlayToMiddle("OutOfScreenTranslation", fmt::format(R"("m_AnimationType": "InFrom{}")", edge));
        EXPECT_THAT(box->AnchoredPosition(), IsNear((home + outside) / 2.0f, 0.1f));
        PlayToEnd();
        EXPECT_EQ(box->AnchoredPosition(), home);
        EXPECT_TRUE(IsShown());
    }
}

TEST_F(ScreenClipTest, MovesToAndFromAnotherRectangle) {
    PlayToMiddle("FromToTranslation", R"("m_TargetTransform": "mark", "m_AnimationCurve": "InQuad")");
    // InQuad is at 0.5 * 0.5 = 0.25 here. From (40, 60), a quarter of the way to the mark at (440,
    // 860) is (140, 260).
    EXPECT_THAT(box->AnchoredPosition(), IsNear(Vector2(140, 260), 1.0f));
    PlayToEnd();
    EXPECT_THAT(box->Position(), IsNear(mark->Position(), 0.01f));

    PlayToMiddle("FromToTranslation", R"("m_TargetTransform": "mark", "m_AnimationType": "MoveFrom")");
    EXPECT_THAT(box->AnchoredPosition(), IsNear(Vector2(240, 460), 0.1f));
    PlayToEnd();
    EXPECT_EQ(box->AnchoredPosition(), Vector2(40, 60));
}

TEST_F(ScreenClipTest, OnlyAFadeToExactlyZeroDeactivates) {
    const std::pair<std::string, bool> cases[] = {
        {BACKWARDS, false},
        {R"("m_AnimationCurve": [[0, 1], [1, 0.0001, "Linear"]])", true},
        {BACKWARDS + R"(, "m_DisableObjectIfAlphaZero": false)", true}};
    for (const auto& [fields, staysShown] : cases) {
        PlayToMiddle("AlphaFading", fields);
        EXPECT_NEAR(box->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.001f);
        PlayToEnd();
        EXPECT_EQ(IsShown(), staysShown) << fields;
    }
}

TEST_F(ScreenClipTest, FillsAndResizesByTheRectanglesMultiplier) {
    box->GetObject().AddComponent<UTAFloatGetter>().SetFloat(0.8f);
    // Halfway the curve gives 0.5, and the getter's 0.8 makes that 0.4.
    PlayToMiddle("Fill", R"("m_FillMethod": "Vertical", "m_FillOrigin": 1, )" + BACKWARDS);
    EXPECT_NEAR(image->FillAmount(), 0.4f, 0.001f);
    EXPECT_EQ(image->fill, Image::Fill::Down);
    PlayToEnd();
    EXPECT_FALSE(IsShown());

    PlayToMiddle("Resize", R"("m_ResizeType": "XAxis")");
    EXPECT_THAT(box->SizeDelta(), IsNear(Vector2(80, 100), 0.1f));
    PlayToEnd();
    EXPECT_EQ(box->SizeDelta(), Vector2(160, 100));
    EXPECT_TRUE(IsShown());
    // Both axes shrink now: 0.5 * 0.8 of 200 by 100 is 80 by 40. Working from the 160 left by the
    // clip before would give 64.
    PlayToMiddle("Resize", BACKWARDS);
    EXPECT_THAT(box->SizeDelta(), IsNear(Vector2(80, 40), 0.1f));
    PlayToEnd();
    EXPECT_FALSE(IsShown());
}

TEST_F(ScreenClipTest, ARadialFillSweepsFromItsOrigin) {
    box->SetSizeDelta({100, 100});
    // The centre tells which half is painted, which the fill amount cannot. Half of the square is
    // a 50 by 100 strip with its centre 25 from the middle; for Radial90 it is a triangle, whose
    // centre lies 100 / 6 = 16.7 off on both axes.
    const std::pair<std::string, Vector2> fieldsAndCentres[] = {
        {R"("Radial360", "m_FillOrigin": 2)", {25, 0}},
        {R"("Radial360", "m_FillOrigin": 1, "m_Clockwise": false)", {0, -25}},
        {R"("Radial180", "m_FillOrigin": 0)", {-25, 0}},
        {R"("Radial90", "m_FillOrigin": 0)", {-16.7f, 16.7f}}};
    for (const auto& [fields, centre] : fieldsAndCentres) {
        PlayToMiddle("Fill", R"("m_FillMethod": )" + fields);
        EXPECT_THAT(PaintedCentre(*image), IsNear(centre, 0.2f)) << fields;
        PlayToEnd();
        EXPECT_EQ(image->FillAmount(), 1.0f);
    }
}

TEST_F(ScreenClipTest, ScalingKeepsAMirrorAndDeactivatesOnlyAFlatRectangle) {
    box->SetLocalScale({-3, 2, 1});
    PlayToMiddle("Scale", R"("m_ScaleType": "XAxis")");
    // The curve sets the size of the scale and the old sign is kept, so -3 becomes -0.5 and not
    // -1.5. The other axes are left alone.
    EXPECT_THAT(box->LocalScale(), IsNear(Vector3(-0.5f, 2, 1), 0.001f));
    PlayToEnd();
    EXPECT_EQ(box->LocalScale(), Vector3(-1, 2, 1));

    // A z of 1 keeps the box shown when the curve ends at 0; it is deactivated only if z is 0 too.
    for (const float z : {1.0f, 0.0f}) {
        box->SetLocalScale({1, 1, z});
        PlayToMiddle("Scale", BACKWARDS);
        PlayToEnd();
        EXPECT_EQ(IsShown(), z != 0.0f);
    }
}

TEST_F(ScreenClipTest, BlendsAMaterialColourWithoutOvershooting) {
    WriteData("materials/tint.json", "{}");
    const auto material = Resources::Load<Material>("tint");
    // The curve is at 0.75 in the middle, and 0.75 * 0.4 = 0.3. It ends at 1.5, which would give
    // 0.6, so the blend has to be held at the end colour.
    PlayToMiddle("MaterialColor", R"("m_TargetMaterial": "tint", "m_ShaderPropertyName": "_Color",
        "m_StartColor": [0, 0, 0, 1], "m_EndColor": [0.4, 0, 0, 1],
        "m_AnimationCurve": [[0, 0], [1, 1.5, "Linear"]])",
                 "");
    EXPECT_NEAR(material->GetColor().r, 0.3f, 0.001f);
    PlayToEnd();
    EXPECT_EQ(material->GetColor().r, 0.4f);
}

TEST_F(ScreenClipTest, AClipInANestedGroupPreparesItsObjectWhenThePlayStarts) {
    PlayToMiddle("FromToTranslation", R"("m_TargetTransform": "mark", "m_TrackStartBehaviour": "Disable")");
    EXPECT_FALSE(IsShown());
    PlayToMiddle("FromToTranslation", R"("m_TargetTransform": "mark", "m_TrackStartBehaviour": "Enable")");
    EXPECT_TRUE(IsShown());
}

TEST_F(ScreenClipTest, AClipWithAMissingReferenceLogsOnceAndDoesNothing) {
    // Without a parent the mark has no canvas to slide out of. It is made inactive so that a clip
    // that wrongly showed it would be noticed at the end.
    mark->SetParent({});
    mark->GetObject().SetActive(false);
    const std::array<const char*, 3> cases[] = {{"AlphaFading", "nobody", "affected rectangle"},
                                                {"Fill", "mark", "image"},
                                                {"FromToTranslation", "box", "target rectangle"},
                                                {"MaterialColor", "box", "material"},
                                                {"OutOfScreenTranslation", "mark", "canvas"}};
    for (const auto& [kind, key, missing] : cases) {
        PlayToMiddle(kind, BACKWARDS, key);
        PlayToEnd();
        // The errors are taken after the whole clip has run, so one element means one report per
        // play and not one per frame.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(missing))) << kind;
    }
    EXPECT_FALSE(mark->GetObject().ActiveSelf());
    EXPECT_EQ(box->AnchoredPosition(), Vector2(40, 60));
}

}  // namespace
}  // namespace Orvane::UI::TimelineAnimations
