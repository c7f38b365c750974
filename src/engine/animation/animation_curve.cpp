/*
 * Evaluates keyed curves and converts them to and from data. The constructor sorts the keys by
 * time, and `Evaluate` relies on that order for its binary search. The factories build two keys
 * with level tangents, which `Linear` then replaces through `SmoothTangents`.
 */
#include "engine/animation/animation_curve.h"

#include "engine/animation/curve_sketch.h"
#include "engine/reflect/access.h"

namespace Engine {
namespace {

void ReadCurve(AnimationCurve& curve, const Value& data, const Resolver&) {
    CurveSketch sketch;
    if (data.IsText()) {
        sketch.Add({0.0f, 0.0f});
        // A lone ease name stands for a curve from (0, 0) to (1, 1), with the ease given to the
        // later key.
        sketch.Add({1.0f, 1.0f, FromValue<Ease>(data)});
    } else {
        for (const Value& key : data.AsList()) {
            sketch.Add(CurveSketch::ReadKey(key, [](const Value& value) { return FromValue<float>(value); }));
        }
    }
    curve = sketch.Draw();
}

Value WriteCurve(const AnimationCurve& curve) {
    // JSON has no infinity, so a held segment is written as null.
    const auto slope = [](float tangent) { return std::isinf(tangent) ? Value() : Value(tangent); };
    Value::List keys;
    for (const Keyframe& key : curve.Keys()) {
        keys.emplace_back(Value::List{key.time, key.value, slope(key.inTangent), slope(key.outTangent)});
    }
    return keys;
}

}  // namespace

void Keyframe::Reflect(Type<Keyframe>& type) {
    type.Field("time", &Keyframe::time);
    type.Field("value", &Keyframe::value);
    type.Field("inTangent", &Keyframe::inTangent);
    type.Field("outTangent", &Keyframe::outTangent);
    type.Field("inWeight", &Keyframe::inWeight);
    type.Field("outWeight", &Keyframe::outWeight);
}

float ChordSlope(const Keyframe& from, const Keyframe& to) {
    return from.time == to.time ? 0.0f : (to.value - from.value) / (to.time - from.time);
}

void AnimationCurve::Reflect(Type<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::keys);
    type.Shorthand(ReadCurve, WriteCurve);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> newKeys) : keys(std::move(newKeys)) {
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // With two keys, both tangents become the chord's slope, which cancels the square and cubic
    // terms in `Evaluate`. From (0, 0) to (2, 4) the slope is 2, so `leaving`, `arriving` and
    // `rise` are all 4 and the result is 4 * t.
    AnimationCurve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.SmoothTangents();
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({Keyframe{startTime, startValue}, Keyframe{endTime, endValue}});
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time >= keys.back().time) return keys.back().value;
    // The negation also catches a NaN time, which fails both comparisons and would otherwise reach
    // the search.
    if (!(time > keys.front().time)) return keys.front().value;

    // The checks above ensure a key on either side. Where keys share a time, the last of them
    // becomes `from`, so the value jumps there and `span` stays above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    const Keyframe& from = next[-1];
    const Keyframe& to = *next;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent * span;
    const float arriving = to.inTangent * span;
    return from.value + t * (leaving + t * (3.0f * rise - 2.0f * leaving - arriving +
                                            t * (leaving + arriving - 2.0f * rise)));
}

void AnimationCurve::SmoothTangents() {
    // A single key has no chord, and `keys.size() - 2` would wrap round. The end keys use their
    // only chord twice: (0, 0), (1, 2), (3, 2) have chords of 2 and 0 and get the slopes 2, 1 and
    // 0.
    for (std::size_t i = 0; keys.size() > 1 && i < keys.size(); ++i) {
        const std::size_t before = std::max<std::size_t>(i, 1) - 1;
        const std::size_t after = std::min(i, keys.size() - 2);
        keys[i].inTangent = keys[i].outTangent =
            (ChordSlope(keys[before], keys[before + 1]) + ChordSlope(keys[after], keys[after + 1])) / 2.0f;
    }
}

}  // namespace Engine
