/*
 * Stands between the input sources and the receivers. `ManualUpdate` polls the sources, and the
 * `Notify` methods hand what they report to `Broadcast`, which calls the receivers in the order
 * they were added. Receivers may change the list from inside such a call, so removal only empties
 * a slot and the next update closes the gaps. The locks cut off the broadcasts, which makes the
 * order of resetting and locking matter.
 */
#include "input/hub/control_manager.h"

#include <algorithm>

#include "engine/core/contains.h"
#include "engine/core/errors.h"
#include "engine/device/screen.h"
#include "engine/ui/event_system.h"
#include "foundation/debug.h"
#include "input/recorder/recorded_input_playback_controller.h"

namespace Orvane::Controls {

void ControlManager::Initialize() {
    m_Controllables.clear();
    m_EnabledControls = {std::make_shared<MobileGameController>(),
                         std::make_shared<RecordedInputPlaybackController>()};
    m_Lock = false;
}

void ControlManager::ManualUpdate() {
    // Only the master lock stops the polling. Under a named lock the sources still run, and
    // `Broadcast` drops what they report.
    if (m_Lock) return;
    std::erase(m_Controllables, Ref<IControllable>());
    for (std::size_t i = 0; i < m_EnabledControls.size(); ++i) {
        // Held here, because a receiver may initialise the hub again.
        const std::shared_ptr<BaseGameController> source = m_EnabledControls[i];
        source->ManualUpdate();
    }
}

void ControlManager::SetLock(bool value) {
    // The reset goes through `Broadcast`, so it must come before the lock is set or no receiver
    // would get it.
    ResetInputs();
    m_Lock = value;
}

void ControlManager::AddLock(const std::string& name) {
    ResetInputs();
    m_Locks.insert(name);
}

void ControlManager::ReleaseLock(const std::string& name) {
    // Here the lock goes first, so that the reset can get through. With locks "a" and "b" held,
    // releasing "a" resets nobody, and releasing "b" then resets the receivers if the master lock
    // is off.
    m_Locks.erase(name);
    ResetInputs();
}

void ControlManager::ResetInputs() {
    Broadcast([](IControllable& receiver) { receiver.ResetInputs(); });
}

void ControlManager::AddControllable(const Ref<IControllable>& controllable) {
    IControllable& receiver = *controllable;
    if (Contains(m_Controllables, controllable)) {
        return Debug::LogWarning("Adding an already added controller !");
    }
    m_Controllables.push_back(controllable);
    // Called directly, so a new receiver is reset even while the hub is locked.
    receiver.ResetInputs();
}

void ControlManager::RemoveControllable(const Ref<IControllable>& controllable) {
    const auto place = std::ranges::find(m_Controllables, controllable);
    // An empty reference could match a gap in the list, so it is ruled out separately.
    if (!controllable || place == m_Controllables.end()) {
        return Debug::LogWarning("Removing an unknown controller !");
    }
    // The slot is emptied rather than erased, which keeps the indices of a running `Broadcast`
    // valid. It is emptied before the reset, so the receiver is already off the list when its own
    // code runs.
    std::exchange(*place, {})->ResetInputs();
}

void ControlManager::SetExclusiveControllable(const Ref<IControllable>& controllable) {
    // Works on a copy, as the resets run receiver code that may change the list. A controllable
    // that is already listed is removed with the rest and added anew.
    const std::vector<Ref<IControllable>> lastToFirst(m_Controllables.rbegin(), m_Controllables.rend());
    for (const Ref<IControllable>& receiver : lastToFirst) {
        if (receiver) RemoveControllable(receiver);
    }
    AddControllable(controllable);
}

void ControlManager::NotifyInputPressed(int inputId, Vector2 position, float timeStamp) {
    Broadcast([&](IControllable& receiver) { receiver.NotifyInputPressed(inputId, position, timeStamp); });
}

void ControlManager::NotifyInputMoved(int inputId, Vector2 position, Vector2 delta, float timeStamp) {
    Broadcast(
        [&](IControllable& receiver) { receiver.NotifyInputMoved(inputId, position, delta, timeStamp); });
}

void ControlManager::NotifyInputHeld(int inputId, Vector2 position, float timeStamp) {
    Broadcast([&](IControllable& receiver) { receiver.NotifyInputHeld(inputId, position, timeStamp); });
}

void ControlManager::NotifyInputReleased(int inputId, Vector2 position, float timeStamp) {
    Broadcast([&](IControllable& receiver) { receiver.NotifyInputReleased(inputId, position, timeStamp); });
}

void ControlManager::NotifyAttitudeChanged(Quaternion orientation, float timeStamp) {
    Broadcast([&](IControllable& receiver) { receiver.NotifyAttitudeChanged(orientation, timeStamp); });
}

void ControlManager::EnableGyroscope() {
    for (const auto& source : m_EnabledControls) source->EnableGyroscope();
}

void ControlManager::DisableGyroscope() {
    for (const auto& source : m_EnabledControls) source->DisableGyroscope();
}

Vector2 ControlManager::ScreenToViewportPoint(Vector2 pixelPosition) {
    return pixelPosition / Screen::Size();
}

Vector2 ControlManager::ScreenToCmPoint(Vector2 pixelPosition) {
    // At 150 dots per inch, 300 pixels are 2 inches, or 5.08 cm.
    return pixelPosition / Screen::Dpi() * INCH;
}

Ref<SceneObject> ControlManager::GetCurrentUIObject(Vector2 position) {
    if (!EventSystem::Current()) return {};
    const std::vector<Ref<SceneObject>> hits = EventSystem::Raycast(position);
    return hits.empty() ? nullptr : hits.front();
}

void ControlManager::Broadcast(FunctionRef<void(IControllable&)> notify) {
    if (Lock()) return;
    // The size is read anew at each step, so a receiver added during the event gets it as well.
    // The reference is copied because an addition may move the vector's storage.
    for (std::size_t i = 0; i < m_Controllables.size(); ++i) {
        const Ref<IControllable> receiver = m_Controllables[i];
        if (receiver) Guarded(receiver.As<Object>().Get(), [&] { notify(*receiver); });
    }
}

}  // namespace Orvane::Controls
