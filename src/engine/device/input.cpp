/*
 * Turns queued host events into the input state of one frame. The `Queue` functions only store
 * events; `BeginFrame` clears the marks of the last frame and applies events from the front until
 * one refuses, and the query functions read the outcome. A refused event stays at the front and
 * holds back all behind it, so the order of events is kept even across devices. Mouse moves and
 * the left button are turned into touch events of finger 0, so that both views of the input agree.
 */
#include "engine/device/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <variant>

#include "engine/core/class_wide.h"

namespace Engine::Input {
namespace {

// The limit is the value of the last key, and `None` takes 0, hence the extra one.
constexpr int KEY_COUNT = ENUM_LIMIT<Key> + 1;

// A key or button. `held` lasts from frame to frame, whereas `changed` marks a change in the
// present one.
struct Switch {
    /// False when it has changed in this frame already.
    bool Set(bool down) {
        // Tested before `changed`, so a repeat can share the frame of its press. An up for what is
        // up already is used up without effect.
        if (down == held) {
            repeated |= down;
            return true;
        }
        if (changed) return false;
        held = down;
        changed = true;
        return true;
    }

    bool held = false;
    bool changed = false;
    bool repeated = false;
};

struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};
struct MouseMove {
    Vector2 position;
};
struct MouseButton {
    int button;
    bool down;
};
struct MouseWheel {
    float notches;
};
struct KeyEvent {
    Key key;
    bool down;
};
using QueuedEvent = std::variant<TouchEvent, MouseMove, MouseButton, MouseWheel, KeyEvent, std::string>;

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// Each `Apply` returns false for an event that has to wait for the next frame.
struct State {
    bool Apply(const TouchEvent& event) {
        const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // An unknown finger enters the list only by beginning. Its other events are used up,
            // though for finger 0 they still move the mouse: that is how the pointer moves with no
            // button down.
            if (event.phase == TouchPhase::Began)
                touches.push_back({event.fingerId, event.phase, event.position});
        } else if (touch->phase == TouchPhase::Began || IsOver(*touch)) {
            // A touch shows its beginning or its end for a whole frame, so further events for that
            // finger wait.
            return false;
        } else {
            const bool ends = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
            // An event at the same place leaves the phase as it is, unless it ends the touch. A
            // second `Began` for a finger that is down counts as a move.
            if (ends || event.position != touch->position)
                touch->phase = ends ? event.phase : TouchPhase::Moved;
            // Several moves in a frame add up: from x 10 to 14 and then 20 gives 4 + 6 = 10. The
            // old position is needed here, so it is overwritten afterwards.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
        }
        // Comes after the list is up to date, because the left button is derived from it.
        if (event.fingerId == 0) FollowWithMouse(event);
        return true;
    }

    bool Apply(const MouseMove& event) { return Apply(TouchEvent{0, TouchPhase::Moved, event.position}); }

    bool Apply(const MouseButton& event) {
        // The index needs no check here, since `QueueMouseButton` lets in only valid numbers.
        if (event.button != 0) return buttons[event.button].Set(event.down);
        // A button event carries no place of its own, so the touch begins or ends where the mouse
        // was last.
        return Apply(TouchEvent{0, event.down ? TouchPhase::Began : TouchPhase::Ended, mousePosition});
    }

    bool Apply(const MouseWheel& event) {
        scroll += event.notches;
        return true;
    }

    bool Apply(const KeyEvent& event) { return keys[static_cast<int>(event.key)].Set(event.down); }

    bool Apply(const std::string& text) {
        typedText += text;
        return true;
    }

    void FollowWithMouse(const TouchEvent& event) {
        mousePosition = event.position;
        // The result can be dropped: finger 0 begins or ends at most once a frame, so the button
        // has no second change to refuse.
        buttons[0].Set(std::ranges::any_of(
            touches, [](const Touch& each) { return each.fingerId == 0 && !IsOver(each); }));
    }

    std::deque<QueuedEvent> queue;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    float scroll = 0.0f;
    std::array<Switch, MOUSE_BUTTON_COUNT> buttons;
    std::array<Switch, KEY_COUNT> keys;
    std::string typedText;
    std::optional<Gyroscope> gyroscope;
};

ClassWide<State> state;

// Gives a copy, and for an index out of range a switch that is up and unchanged, so the queries
// accept any number.
Switch SwitchAt(std::span<const Switch> switches, int index) {
    return index >= 0 && index < std::ssize(switches) ? switches[index] : Switch();
}

Switch Of(int button) {
    return SwitchAt(state->buttons, button);
}

Switch Of(Key key) {
    return SwitchAt(state->keys, static_cast<int>(key));
}

}  // namespace

std::span<const Touch> Touches() {
    return state->touches;
}

Vector2 MousePosition() {
    return state->mousePosition;
}

float MouseScroll() {
    return state->scroll;
}

bool IsMouseHeld(int button) {
    return Of(button).held;
}

bool WasMousePressed(int button) {
    return Of(button).changed && Of(button).held;
}

bool WasMouseReleased(int button) {
    return Of(button).changed && !Of(button).held;
}

bool IsKeyHeld(Key key) {
    return Of(key).held;
}

bool WasKeyPressed(Key key) {
    return Of(key).changed && Of(key).held;
}

bool WasKeyTyped(Key key) {
    return WasKeyPressed(key) || Of(key).repeated;
}

const std::string& TypedText() {
    return state->typedText;
}

Gyroscope* GetGyroscope() {
    return state->gyroscope ? &*state->gyroscope : nullptr;
}

void QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    state->queue.emplace_back(TouchEvent{fingerId, phase, position});
}

void QueueMouseMove(Vector2 position) {
    state->queue.emplace_back(MouseMove{position});
}

void QueueMouseButton(int button, bool down) {
    if (button >= 0 && button < MOUSE_BUTTON_COUNT) state->queue.emplace_back(MouseButton{button, down});
}

void QueueMouseScroll(float notches) {
    state->queue.emplace_back(MouseWheel{notches});
}

void QueueKey(Key key, bool down) {
    // `Apply` uses the key as an array index unchecked, so values outside the enumeration are
    // dropped here, along with `None`.
    if (key > Key::None && static_cast<int>(key) < KEY_COUNT) state->queue.emplace_back(KeyEvent{key, down});
}

void QueueText(std::string text) {
    state->queue.emplace_back(std::move(text));
}

void AttachGyroscope() {
    // Attaching again puts the readings back to their defaults.
    state->gyroscope.emplace();
}

void BeginFrame() {
    State& s = state.Get();
    // Finished touches have been shown for their frame. They must go before the next line, which
    // would turn them into stationary ones that never end.
    std::erase_if(s.touches, &IsOver);
    for (Touch& touch : s.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    for (Switch& button : s.buttons) button.changed = false;
    for (Switch& key : s.keys) key.changed = key.repeated = false;
    s.scroll = 0.0f;
    s.typedText.clear();

    // A press, a release and a press of one key, all queued at once, take three frames to show.
    // Text queued behind them waits as well.
    while (!s.queue.empty() &&
           std::visit([&](const auto& event) { return s.Apply(event); }, s.queue.front())) {
        s.queue.pop_front();
    }
}

}  // namespace Engine::Input
