/*
 * Builds a new color from an old one with a single channel replaced. Values are stored as given,
 * without clamping to a range, and being constexpr the functions also work in constant
 * expressions.
 */
#pragma once

#include "foundation/orvane.h"

/// Each returns a changed copy.
namespace Orvane::ColorExtensions {

[[nodiscard]] constexpr Color SetR(Color color, float r) {
    return {r, color.g, color.b, color.a};
}
[[nodiscard]] constexpr Color SetG(Color color, float g) {
    return {color.r, g, color.b, color.a};
}
[[nodiscard]] constexpr Color SetB(Color color, float b) {
    return {color.r, color.g, b, color.a};
}
[[nodiscard]] constexpr Color SetA(Color color, float a) {
    return {color.r, color.g, color.b, a};
}
[[nodiscard]] constexpr Color SetAlpha(Color color, float alpha) {
    return SetA(color, alpha);
}

}  // namespace Orvane::ColorExtensions
