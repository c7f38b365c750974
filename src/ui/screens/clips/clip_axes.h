#pragma once

#include "foundation/orvane.h"

namespace Orvane::UI::TimelineAnimations {

/// The axes that a resize or scale clip changes.
enum class ClipAxes { BothAxes, XAxis, YAxis };

/// `current`, with the chosen axes taken from `changed`.
inline Vector2 OnAxes(ClipAxes axes, Vector2 current, Vector2 changed) {
    return {axes == ClipAxes::YAxis ? current.x : changed.x, axes == ClipAxes::XAxis ? current.y : changed.y};
}

}  // namespace Orvane::UI::TimelineAnimations
