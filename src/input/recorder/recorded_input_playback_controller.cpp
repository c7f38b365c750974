/*
 * Replays a sequence in real time, both to the hub and as pointer events to the UI. StartSession
 * and StopSession just set or clear the class-wide session; ManualUpdate does the work, taking the
 * due events off its front and giving them to PlayData. The object that a pointer pressed is
 * remembered until the release, so that moves and the release reach it.
 */
#include "input/recorder/recorded_input_playback_controller.h"

#include "engine/ui/pointer_handlers.h"
#include "foundation/debug.h"
#include "input/hub/control_manager.h"

namespace Orvane::Controls {
namespace {

using enum UiEventType;

void Send(Ref<SceneObject> target, std::initializer_list<UiEventType> types, const PointerEvent& event) {
    for (const UiEventType type : types) UiEvents::SendUpwards(target, type, event);
}

}  // namespace

void RecordedInputPlaybackController::StartSession(const InputSequence& sequence) {
    if (ReadyToPlay()) return;
    m_StartTimestamp = Time::Now();
    // A copy, because playing removes events from the front.
    m_PlaybackSession = sequence;
}

void RecordedInputPlaybackController::ManualUpdate() {
    if (ReadyToPlay()) PlayDueEvents();
    if (!ReadyToPlay()) LetGoOfUI();
}

void RecordedInputPlaybackController::PlayData(const InputData& data) {
    ControlManager& hub = ControlManager::Instance();
    PointerEvent event;
    event.pointerId = data.Id;
    event.position = event.pressPosition = data.Position;
    event.delta = data.Delta;

    switch (data.InputEvent) {
        case InputEvent::Held:
            return hub.NotifyInputHeld(data.Id, data.Position, data.Timestamp);
        case InputEvent::Moved:
            DragUI(event);
            return hub.NotifyInputMoved(data.Id, data.Position, data.Delta, data.Timestamp);
        case InputEvent::Pressed:
            // With nothing under the pointer, a press recorded on the UI is dropped, and the hub
            // is not told of it.
            if (data.OnUI && !PressUI(event)) {
                return Debug::LogWarning(
                    "[Input Recorder] Trying to playback press event on unknown UI element");
            }
            return hub.NotifyInputPressed(data.Id, data.Position, data.Timestamp);
        case InputEvent::Released:
            ClickUI(event);
            return hub.NotifyInputReleased(data.Id, data.Position, data.Timestamp);
    }
}

void RecordedInputPlaybackController::PlayDueEvents() {
    const auto elapsed = static_cast<float>(Time::Now() - m_StartTimestamp.Get());
    OnPlaybackUpdate->Raise(elapsed);

    // Any listener or replayed event may stop the session.
    std::optional<InputSequence>& session = m_PlaybackSession.Get();
    // A slow frame may owe several events: with stamps of 0.1, 0.4 and 0.7 at 0.5 seconds, two are
    // played and the third waits.
    while (session && !session->empty() && session->front().Timestamp <= elapsed) {
        // Copied and removed before it is played, since stopping the session destroys the queue
        // that holds it.
        const InputData data = session->front();
        session->pop_front();
        PlayData(data);
    }
    // A session stopped midway is gone by now, so OnPlaybackEnd is raised only for one that was
    // played to its end.
    if (session && session->empty()) {
        OnPlaybackEnd->Raise();
        StopSession();
    }
}

bool RecordedInputPlaybackController::PressUI(const PointerEvent& event) {
    const Ref<SceneObject> hit = ControlManager::GetCurrentUIObject(event.position);
    if (!hit) return false;
    m_ActiveUIObjects[event.pointerId] = hit;
    Send(hit, {PointerDown, BeginDrag, InitializePotentialDrag}, event);
    return true;
}

void RecordedInputPlaybackController::DragUI(const PointerEvent& event) {
    const auto pressed = m_ActiveUIObjects.find(event.pointerId);
    if (pressed != m_ActiveUIObjects.end()) Send(pressed->second, {Move, Drag}, event);
}

void RecordedInputPlaybackController::ClickUI(const PointerEvent& event) {
    // Extracting also removes the entry, so LetGoOfUI does not end this press a second time. The
    // node is empty when the press was not on the UI.
    const auto pressed = m_ActiveUIObjects.extract(event.pointerId);
    if (pressed) Send(pressed.mapped(), {PointerClick, PointerUp, EndDrag}, event);
}

void RecordedInputPlaybackController::LetGoOfUI() {
    for (const auto& [pointerId, pressed] : std::exchange(m_ActiveUIObjects, {})) {
        PointerEvent event;
        event.pointerId = pointerId;
        Send(pressed, {PointerUp, EndDrag}, event);
    }
}

}  // namespace Orvane::Controls
