#pragma once

#include <deque>

#include "foundation/orvane.h"

namespace Orvane::Controls {

/// Recordings hold these by number.
enum class InputEvent { Held, Moved, Pressed, Released };

/// One recorded event.
struct InputData {
    float Timestamp = 0.0f;  ///< Seconds of game time since the recording began.
    int Id = 0;
    Vector2 Position;
    Controls::InputEvent InputEvent = Controls::InputEvent::Held;
    Vector2 Delta;      ///< Only for a move.
    bool OnUI = false;  ///< Only for a press.
};

using InputSequence = std::deque<InputData>;

}  // namespace Orvane::Controls
