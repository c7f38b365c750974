/*
 * Follows each touch by its id and recognises swipes, taps and double taps from its path. Every
 * notification first updates the record in `m_RecordedInputs` and then calls the matching `On`
 * hook, so a hook sees the current state. Swipes can be reported during a move or at release,
 * while taps are judged at release only. A released record stays in the list marked free, and the
 * next press with that id overwrites it. The last tap's times and place are kept aside to pair it
 * with the next.
 */
#include "input/hub/controllable.h"

#include <algorithm>

#include "engine/core/text_format.h"
#include "input/hub/control_manager.h"

namespace Orvane::Controls {
namespace {

std::string Vector2ToShortString(Vector2 vector) {
    return FormatText("{0:0.0},{1:0.0}", vector.x, vector.y);
}

}  // namespace

Vector2 Controllable::TouchInput::CmPosition() const {
    return ControlManager::ScreenToCmPoint(Position);
}

void Controllable::StartControls() {
    ControlManager::Instance().AddControllable(this);
}

void Controllable::StopControls() {
    ControlManager::Instance().RemoveControllable(this);
}

void Controllable::SetSwipeThresholds(float distance, float time, bool swipeOnMove) {
    m_SwipeMinCmDistanceSqr = distance;
    m_SwipeTimeThreshold = time;
    m_SwipeOnMove = swipeOnMove;
}

std::string Controllable::GetDebugString() const {
    std::string text;
    for (const TouchInput& touch : m_RecordedInputs) {
        if (touch.Free) {
            text += FormatText("[{0}] FREE\n", touch.Id);
        } else {
            text +=
                FormatText("[{0}] IPos={1} | Pos={2} | ITS={3:0.0} | TS={4:0.0} {5}\n", touch.Id,
                           Vector2ToShortString(touch.InitialPosition), Vector2ToShortString(touch.Position),
                           touch.InitialTimestamp, touch.Timestamp, touch.PressOnUI ? "| PressOnUI" : "");
        }
    }
    return text;
}

void Controllable::NotifyInputPressed(int inputId, Vector2 position, float timeStamp) {
    Begin(inputId, position, timeStamp).PressOnUI = ControlManager::IsPointerOverUIObject(position);
    OnInputPressed(inputId, position, timeStamp);
}

void Controllable::NotifyInputMoved(int inputId, Vector2 position, Vector2 delta, float timeStamp) {
    // Asked before `Follow`, which creates a missing record. A touch first seen in a move has no
    // travel yet and is not tested for a swipe.
    const bool maySwipe = m_SwipeOnMove && Find(inputId);
    TouchInput& touch = Follow(inputId, position, timeStamp);
    if (maySwipe && IsSwipe(touch)) {
        // Marked before the hook is called, so neither a later move nor the release reports this
        // swipe again.
        touch.InputUsedSwipe = true;
        OnSwipeInput(inputId, position - touch.InitialPosition, timeStamp);
    }
    OnInputMoved(inputId, position, delta, timeStamp);
}

void Controllable::NotifyInputHeld(int inputId, Vector2 position, float timeStamp) {
    Follow(inputId, position, timeStamp);
    OnInputHeld(inputId, position, timeStamp);
}

void Controllable::NotifyInputReleased(int inputId, Vector2 position, float timeStamp) {
    if (Find(inputId)) {
        TouchInput& touch = Follow(inputId, position, timeStamp);
        // Gestures are held back only when the touch both began and ended over the UI. Dragging
        // off it, or onto it from outside, still counts.
        const bool staysOnUI = touch.PressOnUI && ControlManager::IsPointerOverUIObject(position);
        // A touch already marked free has had its gestures, so a repeated release does not
        // recognise them again.
        if (!touch.Free && !staysOnUI) RecogniseGestures(touch);
    }
    // Looked up again, because the gesture hooks may have changed the records since.
    if (TouchInput* touch = Find(inputId)) touch->Free = true;
    OnInputReleased(inputId, position, timeStamp);
}

void Controllable::NotifyAttitudeChanged(Quaternion orientation, float timeStamp) {
    OnAttitudeChanged(orientation, timeStamp);
}

bool Controllable::NotifyTapInput(int inputId, Vector2 position, float timeStamp) {
    // A playback has a clock of its own, so a tap can seem to come before the last one.
    const bool followsSoon =
        timeStamp > m_LastTapReleaseTS && timeStamp - m_LastTapInputTS < DOUBLETAP_MAXDELAY;
    const bool isDouble =
        followsSoon && glm::distance(position, m_LastTapInputPos) < DOUBLETAP_MAXPIXELDISTANCE;
    if (isDouble) {
        OnDoubleTapInput(inputId, position, timeStamp);
    } else {
        OnTapInput(inputId, position, timeStamp);
    }
    return isDouble;
}

Controllable::TouchInput* Controllable::Find(int inputId) {
    const auto found = std::ranges::find(m_RecordedInputs, inputId, &TouchInput::Id);
    return found == m_RecordedInputs.end() ? nullptr : &*found;
}

Controllable::TouchInput& Controllable::Begin(int inputId, Vector2 position, float timeStamp) {
    TouchInput* known = Find(inputId);
    TouchInput& touch = known ? *known : m_RecordedInputs.emplace_back();
    // The whole record is replaced, so a reused id does not inherit `InputUsedSwipe` or
    // `PressOnUI` from its earlier touch.
    touch = {.Id = inputId,
             .InitialPosition = position,
             .InitialTimestamp = timeStamp,
             .Position = position,
             .Timestamp = timeStamp,
             .Free = false};
    return touch;
}

Controllable::TouchInput& Controllable::Follow(int inputId, Vector2 position, float timeStamp) {
    TouchInput* touch = Find(inputId);
    // A touch whose press was not seen starts here, and its travel and duration are counted from
    // this point.
    if (!touch) return Begin(inputId, position, timeStamp);
    touch->Position = position;
    touch->Timestamp = timeStamp;
    return *touch;
}

bool Controllable::IsSwipe(const TouchInput& touch) const {
    if (touch.InputUsedSwipe || touch.Timestamp - touch.InitialTimestamp > m_SwipeTimeThreshold) return false;
    const Vector2 travel = touch.Position - touch.InitialPosition;
    // Scaling the length, not each axis, keeps a straight swipe from being 0 / 0 on a screen of no density.
    const float centimetres = ControlManager::ScreenToCmPoint({glm::length(travel), 0.0f}).x;
    // Both sides are squared centimetres, so a threshold of 4 asks for a travel of 2 cm.
    return centimetres * centimetres >= m_SwipeMinCmDistanceSqr;
}

// Takes a copy, since the hooks called from here may change the list that holds the record.
void Controllable::RecogniseGestures(TouchInput touch) {
    const Vector2 travel = touch.Position - touch.InitialPosition;
    // Swipe and tap are tested independently, one in centimetres and the other in pixels, so one
    // does not rule out the other.
    if (IsSwipe(touch)) OnSwipeInput(touch.Id, travel, touch.Timestamp);

    if (glm::length(travel) >= TAP_MAXPIXELDISTANCE) return;
    if (touch.Timestamp - touch.InitialTimestamp >= TAP_MAXDELAY) return;
    if (NotifyTapInput(touch.Id, touch.Position, touch.Timestamp)) {
        // Keeps a third tap from pairing with the second: at 5.0 its delay counts as 6.0, and
        // under any shorter limit it is a single tap again.
        m_LastTapInputTS = -1.0f;
    } else {
        m_LastTapInputPos = touch.InitialPosition;
        m_LastTapInputTS = touch.InitialTimestamp;
        m_LastTapReleaseTS = touch.Timestamp;
    }
}

}  // namespace Orvane::Controls
