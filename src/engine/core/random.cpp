/*
 * Draws random numbers from a 64-bit state that moves on with each draw. The free functions share
 * one generator, so an added or reordered call changes what later ones return for the same seed.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include "engine/core/class_wide.h"

namespace Engine::Random {
namespace {

ClassWide<Generator> shared;

}  // namespace

/// SplitMix64: every seed is a good one.
std::uint64_t Generator::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Generator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the span of two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Generator::Range(float min, float max) {
    // A float holds 24-bit integers exactly, so the top step divides to exactly 1.
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    return LerpUnclamped(min, max, static_cast<float>(Next() & STEPS) / STEPS);
}

Vector3 Generator::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws from left to right.
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

void Seed(std::uint64_t seed) {
    shared = Generator(seed);
}

int Range(int min, int max) {
    return shared->Range(min, max);
}

float Range(float min, float max) {
    return shared->Range(min, max);
}

float Fraction() {
    return Range(0.0f, 1.0f);
}

Vector2 InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * PI);
    // Without the square root, points would crowd near the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Fraction());
}

Vector3 InsideUnitSphere() {
    return shared->InsideUnitSphere();
}

std::string NewGuid() {
    // Drawn separately, because the order in which arguments are evaluated is unspecified.
    const std::uint64_t high = shared->Next();
    std::string text = fmt::format("{:016x}{:016x}", high, shared->Next());
    for (const std::size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

}  // namespace Engine::Random
