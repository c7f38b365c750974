/*
 * Evaluates eases, keyed curves and colour gradients at points whose values can be worked out by
 * hand. Read turns JSON into the type under test, so most curve and gradient cases cover parsing
 * too.
 */
#include "engine/animation/animation_curve.h"
#include "engine/animation/ease.h"
#include "engine/animation/gradient.h"
#include "engine/reflect/json.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

template <class T = AnimationCurve>
T Read(std::string_view json) {
    return FromValue<T>(Json::Parse(json));
}

TEST(Ease, MatchesPennersCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InSine, 0.5f, 0.2929f},
        {Ease::OutExpo, 0.2f, 0.75f},   {Ease::InOutCirc, 0.75f, 0.9330f},  {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutBack, 0.5f, 1.0877f}, {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::Step, 0.99f, 0.0f},
        {Ease::OutElastic, 1.0f, 1.0f},
    };
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << EnumName(ease);
    // An amplitude below 1 counts as 1, so the overshoot at this peak of the wave is the full
    // 2^(-10 * 0.125).
    EXPECT_NEAR(Eased(Ease::OutElastic, 0.125f, {0.01f, 0.25f}), 1.0f + std::exp2(-1.25f), 1e-4);
}

TEST(AnimationCurve, FollowsItsKeysAsWritten) {
    // Outside its keys a curve holds the end values, and NAN gives the first. Keys without
    // tangents are flat: 1.5 is a quarter of the way from 1 to 3, where 3t² - 2t³ = 0.15625, so 5
    // + 2 * 0.15625 = 5.3125. An ease in a key shapes the stretch that leads up to it.
    const std::tuple<const char*, float, float> cases[] = {
        {"[]", 1.0f, 0.0f},
        {"[[1, 5], [3, 7]]", 0.0f, 5.0f},
        {"[[1, 5], [3, 7]]", 9.0f, 7.0f},
        {"[[1, 5], [3, 7]]", 1.5f, 5.3125f},
        {"[[1, 5], [3, 7]]", NAN, 5.0f},
        {"[[0, 0], [1, 1], [1.1, 9], [2, 9]]", 1.5f, 9.0f},
        {R"([[0, 0], [2, 8, "Linear"]])", 0.5f, 2.0f},
        {R"([[0, 3], [2, 8, "Step"]])", 1.99f, 3.0f},
        {"[[0, 0, 2, 2], [2, 0, -2, -2]]", 1.0f, 1.0f},
        {R"("OutElastic")", 0.2f, Eased(Ease::OutElastic, 0.2f)},
    };
    for (const auto& [json, time, expected] : cases) {
        const AnimationCurve curve = Read(json);
        EXPECT_NEAR(curve.Evaluate(time), expected, 5e-3) << json << " at " << time;
        EXPECT_EQ(Read(Json::WriteRecord(curve)), curve) << json;
    }
    for (const char* bad : {"[[1, 0], [0, 1]]", "[[0]]", R"([[0, 0], [1, 1, "Wobbly"]])"}) {
        EXPECT_THROW(Read(bad), ValueError) << bad;
    }
}

TEST(AnimationCurve, SmoothsTangentsToTheMeanOfTheChords) {
    // The constructor sorts keys, whereas JSON with times out of order is refused. The chords rise
    // by 2 and 4, so the middle key gets 3 and each end key takes its only chord.
    AnimationCurve curve({{2, 6}, {0, 0}, {1, 2}});
    curve.SmoothTangents();
    EXPECT_THAT(curve.Keys(),
                testing::ElementsAre(Keyframe{0, 0, 2, 2}, Keyframe{1, 2, 3, 3}, Keyframe{2, 6, 4, 4}));
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 2, 0).Evaluate(0.5f), 0.75f);
}

TEST(Gradient, BlendsBetweenKeysAndHoldsOutside) {
    const auto gradient = Read<Gradient>(R"([[0.5, "#ff0000"], [1, "#0000ff00"]])");
    EXPECT_EQ(gradient.Evaluate(0.0f), Colors::RED);
    // Halfway between the keys each channel is mixed by itself, alpha included; colour is not
    // weighted by alpha.
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(2.0f), (Color{0, 0, 1, 0}));
}

}  // namespace
}  // namespace Engine
