#pragma once

#include <span>
#include <string>

#include "engine/core/vector.h"
#include "engine/reflect/enum_names.h"

namespace Engine {

// clang-format off
/// `Escape` is also the back key.
enum class Key {
    None, Escape, Return, Space, Tab, Backspace, Delete, Home, End, LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftAlt,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on

template <>
inline constexpr int ENUM_LIMIT<Key> = static_cast<int>(Key::Digit9);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;  ///< Pixels from the bottom left.
    Vector2 delta;     ///< Since the last frame.
};

struct Gyroscope {
    bool enabled = false;
    float updateInterval = 0.0f;  ///< Seconds.
    Quaternion attitude;
};

/// The input of this frame. The left mouse button and touch 0 are one and the same.
namespace Input {

inline constexpr int LEFT_BUTTON = 0;
inline constexpr int RIGHT_BUTTON = 1;
inline constexpr int MIDDLE_BUTTON = 2;
inline constexpr int MOUSE_BUTTON_COUNT = 3;

std::span<const Touch> Touches();

Vector2 MousePosition();
/// The notches that the wheel has turned away from the user.
float MouseScroll();
bool IsMouseHeld(int button);
bool WasMousePressed(int button);
bool WasMouseReleased(int button);

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
/// Pressed, or repeated by the keyboard while it is held.
bool WasKeyTyped(Key key);
/// The characters typed in this frame, as UTF-8.
const std::string& TypedText();

/// Null on a device that has none.
Gyroscope* GetGyroscope();

// For hosts. What is queued shows from the next frame on, and a press and its release never share a frame.

void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
void QueueMouseMove(Vector2 position);
void QueueMouseButton(int button, bool down);
void QueueMouseScroll(float notches);
/// Down for a key that is held already is a repeat.
void QueueKey(Key key, bool down);
void QueueText(std::string text);
void AttachGyroscope();
void BeginFrame();

}  // namespace Input
}  // namespace Engine
