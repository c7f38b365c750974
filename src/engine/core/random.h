#pragma once

#include <cstdint>
#include <string>

#include "engine/core/vector.h"

/// The run's random numbers. A seed gives the same sequence on every platform.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Fraction();

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();

/// A new 128-bit identifier as its 36-character text.
std::string NewGuid();

/// A sequence of its own, for what must not disturb the run's: particles, the test monkey.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    int Range(int min, int max);
    float Range(float min, float max);
    Vector3 InsideUnitSphere();

private:
    std::uint64_t state;
};

}  // namespace Engine::Random
