#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/patterns/singleton.h"
#include "input/hub/game_controllers.h"
#include "input/hub/i_controllable.h"

namespace Orvane::Controls {

/// The input hub: passes the events of its sources on to its receivers. It does not poll by itself; whoever
/// drives the game calls `ManualUpdate` once a frame.
class ControlManager : public Programming::Patterns::Singleton<ControlManager> {
public:
    static constexpr float INCH = 2.54f;  ///< In centimetres.

    ControlManager() { Initialize(); }

    /// Starts afresh: no receivers, the master lock off, and the touches and the playback as sources.
    void Initialize();
    void ManualUpdate();

    /// Whether the master lock or any named lock is set. Nothing reaches the receivers then.
    bool Lock() const { return m_Lock || !m_Locks.empty(); }
    /// The master lock, which also keeps the sources from being polled.
    void SetLock(bool value);
    void AddLock(const std::string& name);
    void ReleaseLock(const std::string& name);
    /// Resets every receiver, unless locked.
    void ResetInputs();

    // A receiver may be added or removed while an event is being passed on.
    void AddControllable(const Ref<IControllable>& controllable);
    void RemoveControllable(const Ref<IControllable>& controllable);
    void SetExclusiveControllable(const Ref<IControllable>& controllable);

    // For the sources.
    void NotifyInputPressed(int inputId, Vector2 position, float timeStamp);
    void NotifyInputMoved(int inputId, Vector2 position, Vector2 delta, float timeStamp);
    void NotifyInputHeld(int inputId, Vector2 position, float timeStamp);
    void NotifyInputReleased(int inputId, Vector2 position, float timeStamp);
    void NotifyAttitudeChanged(Quaternion orientation, float timeStamp);

    void EnableGyroscope();
    void DisableGyroscope();

    static Vector2 ScreenToViewportPoint(Vector2 pixelPosition);
    static Vector2 ScreenToCmPoint(Vector2 pixelPosition);
    static Vector2 GetScreenPosition(Vector2 pixelPosition) { return ScreenToViewportPoint(pixelPosition); }
    static Vector2 GetCmPosition(Vector2 pixelPosition) { return ScreenToCmPoint(pixelPosition); }

    /// The topmost UI object there. False when there is none, or no event system.
    static Ref<SceneObject> GetCurrentUIObject(Vector2 position);
    static bool IsPointerOverUIObject(Vector2 position) {
        return static_cast<bool>(GetCurrentUIObject(position));
    }

private:
    void Broadcast(FunctionRef<void(IControllable&)> notify);

    /// One that has been removed or has died leaves a gap until the next update.
    std::vector<Ref<IControllable>> m_Controllables;
    std::vector<std::shared_ptr<BaseGameController>> m_EnabledControls;
    bool m_Lock = false;
    std::set<std::string> m_Locks;
};

}  // namespace Orvane::Controls
