#pragma once

#include <vector>

namespace Engine {

template <class T>
class Type;

struct Keyframe {
    static void Reflect(Type<Keyframe>& type);

    float time = 0.0f;
    float value = 0.0f;
    // Slopes, in value per second. An infinite one makes its segment hold the earlier key's value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    // Carried along for their owner; they do not shape the curve.
    float inWeight = 0.0f;
    float outWeight = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// The slope of the straight line between two keys; 0 when they share their time.
float ChordSlope(const Keyframe& from, const Keyframe& to);

/// A value over time: cubic Hermite segments between keys, level before the first and after the last.
class AnimationCurve {
public:
    static void Reflect(Type<AnimationCurve>& type);

    AnimationCurve() = default;
    /// The keys may come in any order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    /// Level at both ends.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve Constant(float startTime, float endTime, float value);

    /// A curve without keys gives 0.
    float Evaluate(float time) const;

    /// In order of time.
    const std::vector<Keyframe>& Keys() const { return keys; }
    /// The time of the last key; 0 without keys.
    float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }

    /// Gives every key the mean slope of the chords to its neighbours.
    void SmoothTangents();

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys;
};

}  // namespace Engine
