#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEGREES_TO_RADIANS = PI / 180.0f;
inline constexpr float RADIANS_TO_DEGREES = 180.0f / PI;

/// Unlike `std::clamp`, it is defined for crossed bounds: the minimum is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

/// Not-a-number gives 0.
constexpr float Clamp01(float value) {
    return value > 1.0f ? 1.0f : value > 0.0f ? value : 0.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
    return length > 0.0f ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0.0f;
}

// The conversions to int stop at its limits, and give 0 for not-a-number.

int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

}  // namespace Engine
