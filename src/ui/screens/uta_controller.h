#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "foundation/patterns/singleton_behaviour.h"

namespace Orvane::UI::TimelineAnimations {

class UTADirector;
class UTAScreen;

/// Knows the scene's screens and their animations by name, keeps the history of screens, and switches UI
/// input off while an animation asks for that.
class UTAController : public Programming::Patterns::SingletonBehaviour<UTAController> {
public:
    class IStatusChanger {
    public:
        virtual ~IStatusChanger() = default;

        /// `status` is true when blocking starts. It is sent in both frames before the switch takes effect.
        virtual void OnUTAStatusChanged(bool status) = 0;
    };

    static void Reflect(Type<UTAController>& type);

    void RegisterScreen(UTAScreen& screen);
    void UnregisterScreen(const UTAScreen& screen);
    Ref<UTAScreen> GetScreenByName(const std::string& name) const;
    /// Throws when another director plays an asset of the same name.
    void RegisterDirector(UTADirector& d);
    void UnregisterDirector(UTADirector& d);

    /// Plays the animations named in "a;b;c" one after the other.
    void PlaySequence(const std::string& sequenceName);

    void AddStatusChangerListener(Ref<IStatusChanger> changer) {
        m_StatusChangers.push_back(std::move(changer));
    }
    void RemoveStatusChangerListener(const Ref<IStatusChanger>& changer);

    // These two change the history alone.
    void PushBackScreen(const Ref<UTAScreen>& screen);
    void ChangeBackScreen(const Ref<UTAScreen>& screen);

    // The sequence forms show the next screen when the current one is hidden, the parallel forms at once.
    void GoToScreenWithHistory_Sequence(const Ref<UTAScreen>& destination);
    void GoToScreenWithHistory_Parallel(const Ref<UTAScreen>& destination);
    void GoBackSequence();
    void GoBackParallel();

private:
    using Transition = void (*)(UTAScreen& from, UTAScreen& to);

    void Update() override;
    Ref<EventSystem> InputSystem();
    Routine SwitchInput(bool enabled);

    Ref<UTADirector> FindDirector(const std::string& name) const;
    void ForgetDestroyedScreens();
    bool CanReplaceCurrent(const Ref<UTAScreen>& destination);
    void GoTo(Ref<UTAScreen> destination, Transition transition);
    void GoBack(Transition transition);

    std::map<std::string, Ref<UTADirector>> m_Directors;  ///< By the name of their asset.
    std::vector<Ref<UTADirector>> m_DirectorsIT;          ///< In the order of registration.
    std::map<std::string, Ref<UTAScreen>> m_Screens;
    std::vector<Ref<UTAScreen>> m_ScreenStack;  ///< The history, the current screen first.
    std::vector<Ref<IStatusChanger>> m_StatusChangers;
    Ref<EventSystem> m_InputSystem;
};

}  // namespace Orvane::UI::TimelineAnimations
