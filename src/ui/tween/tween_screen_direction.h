#pragma once

namespace Orvane::Animation::Tweening {

/// The canvas edge through which a rectangle leaves or enters.
enum class TweenScreenDirection { Left, Right, Up, Down };

}  // namespace Orvane::Animation::Tweening
