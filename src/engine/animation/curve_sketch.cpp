/*
 * Works out a full curve from keys written by hand. ReadKey parses a key, Add collects them in
 * order of time, and Draw turns them into keyframes. Smoothed takes a key's missing tangents from
 * its neighbours, while AppendEased traces an ease with many short Hermite segments. An infinite
 * tangent stands for holding the value.
 */
#include "engine/animation/curve_sketch.h"

#include <limits>

#include "engine/reflect/access.h"

namespace Engine {
namespace {

constexpr float HOLD = std::numeric_limits<float>::infinity();
/// Enough Hermite segments to follow the swings of an elastic ease.
constexpr int SEGMENTS_PER_EASE = 32;

/// The slope between two chords that keeps a Hermite curve monotonic wherever its keys are.
float SteadySlope(float before, float after) {
    // At a peak, a valley or beside a flat stretch, any slope but 0 would carry the curve past the
    // key.
    if (before * after <= 0.0f) return 0.0f;
    // Chords of 1 and 10 average 5.5, but the limit of 3 * 1 brings the slope down to 3.
    const float limit = 3.0f * std::min(std::abs(before), std::abs(after));
    return Clamp((before + after) / 2.0f, -limit, limit);
}

/// Continues `curve` to `end` along an ease.
void AppendEased(std::vector<Keyframe>& curve, Keyframe end, Ease ease) {
    const Keyframe start = curve.back();
    const auto slopeAt = [&](float t) {
        constexpr float REACH = 0.25f / SEGMENTS_PER_EASE;
        const float from = Clamp01(t - REACH);
        const float to = Clamp01(t + REACH);
        if (ease == Ease::Step) return HOLD;
        // The ease's slope is measured over a small span around t, which the clamping makes
        // one-sided at both ends. The chord's slope scales it from progress to real units.
        return ChordSlope(start, end) * (Eased(ease, to) - Eased(ease, from)) / (to - from);
    };
    const bool isStraight = ease == Ease::Linear || ease == Ease::Step || start.value == end.value;

    // Replaces the smooth slope that the previous key was given, since the ease governs this
    // stretch from its start.
    curve.back().outTangent = slopeAt(0.0f);
    for (int i = 1; !isStraight && i < SEGMENTS_PER_EASE; ++i) {
        const float t = static_cast<float>(i) / SEGMENTS_PER_EASE;
        curve.push_back({Lerp(start.time, end.time, t), LerpUnclamped(start.value, end.value, Eased(ease, t)),
                         slopeAt(t), slopeAt(t)});
    }
    end.inTangent = slopeAt(1.0f);
    curve.push_back(end);
}

}  // namespace

CurveSketch::Key CurveSketch::ReadKey(const Value& data, FunctionRef<float(const Value&)> readValue) {
    const Value::List& items = data.AsList();
    if (items.size() < 2 || items.size() > 4) {
        throw ValueError("a key is [time, value], then an ease or two tangents if need be");
    }
    const auto tangent = [](const Value& slope) { return slope.IsNull() ? HOLD : FromValue<float>(slope); };

    Key key{FromValue<float>(items[0]), readValue(items[1])};
    if (items.size() == 3) key.ease = FromValue<Ease>(items[2]);
    if (items.size() == 4) {
        key.inTangent = tangent(items[2]);
        key.outTangent = tangent(items[3]);
    }
    return key;
}

void CurveSketch::Add(const Key& key) {
    // Equal times are refused too, so each chord has a width above 0.
    if (!keys.empty() && key.time <= keys.back().time) throw ValueError("keys must come in order of time");
    keys.push_back(key);
}

AnimationCurve CurveSketch::Draw(bool loops) const {
    std::vector<Keyframe> curve;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The first key has nothing to ease from, so its ease is ignored.
        if (i > 0 && keys[i].ease) {
            AppendEased(curve, Smoothed(i, loops), *keys[i].ease);
        } else {
            curve.push_back(Smoothed(i, loops));
        }
    }
    return AnimationCurve(std::move(curve));
}

Keyframe CurveSketch::Smoothed(std::size_t index, bool loops) const {
    const auto chordTo = [&](std::size_t i) {
        return ChordSlope({keys[i - 1].time, keys[i - 1].value}, {keys[i].time, keys[i].value});
    };
    const std::size_t last = keys.size() - 1;
    float slope = 0.0f;
    if (index > 0 && index < last) {
        slope = SteadySlope(chordTo(index), chordTo(index + 1));
    } else if (loops && last > 0) {
        // Both ends get the same slope, from the last chord and the first, so the loop joins
        // without a kink.
        slope = SteadySlope(chordTo(last), chordTo(1));
    }
    const Key& key = keys[index];
    return {key.time, key.value, key.inTangent.value_or(slope), key.outTangent.value_or(slope)};
}

}  // namespace Engine
