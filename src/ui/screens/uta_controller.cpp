/*
 * Finds screens and directors by name and moves between screens along a history whose front is the
 * current screen. Screens and directors register themselves when they awake and are taken out when
 * destroyed. Navigation drops null entries from the history, checks what is left, and then starts
 * the hide and show animations through one of two transitions. Apart from that, each update
 * compares what the playing directors ask for with the state of the input system, and switches
 * input when the two disagree.
 */
#include "ui/screens/uta_controller.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "ui/screens/uta_screen.h"

namespace Orvane::UI::TimelineAnimations {
namespace {

void InSequence(UTAScreen& from, UTAScreen& to) {
    // `Hide()` runs this callback before it deactivates `from`, so `to` starts to show while
    // `from` is still active. The reference is checked because `to` may be destroyed during the
    // animation.
    from.Hide([next = Ref<UTAScreen>(to)] {
        if (next) next->Show();
    });
}

void InParallel(UTAScreen& from, UTAScreen& to) {
    from.Hide();
    to.Show();
}

}  // namespace

void UTAController::Reflect(Type<UTAController>& type) {
    type.State("m_ScreenStack", &UTAController::m_ScreenStack);
    type.Method("PlaySequence", &UTAController::PlaySequence);
    type.Method("PushBackScreen", &UTAController::PushBackScreen);
    type.Method("ChangeBackScreen", &UTAController::ChangeBackScreen);
    type.Method("GoToScreenWithHistory_Sequence", &UTAController::GoToScreenWithHistory_Sequence);
    type.Method("GoToScreenWithHistory_Parallel", &UTAController::GoToScreenWithHistory_Parallel);
    type.Method("GoBackSequence", &UTAController::GoBackSequence);
    type.Method("GoBackParallel", &UTAController::GoBackParallel);
}

void UTAController::RegisterScreen(UTAScreen& screen) {
    if (!m_Screens.try_emplace(screen.ScreenName(), screen).second) {
        Debug::LogError("Already registered a screen with name " + screen.ScreenName());
    }
}

void UTAController::UnregisterScreen(const UTAScreen& screen) {
    m_Screens.erase(screen.ScreenName());
}

Ref<UTAScreen> UTAController::GetScreenByName(const std::string& name) const {
    if (const auto found = m_Screens.find(name); found != m_Screens.end()) return found->second;
    Debug::LogError("Cannot find screen with name " + name);
    return {};
}

void UTAController::RegisterDirector(UTADirector& d) {
    const std::string& name = d.GetPlayableAsset()->name;
    // A name already taken throws before the list is touched, so the map and the list keep holding
    // the same directors.
    if (!m_Directors.try_emplace(name, d).second) {
        throw std::invalid_argument("Already registered a director with name " + name);
    }
    m_DirectorsIT.emplace_back(d);
}

void UTAController::UnregisterDirector(UTADirector& d) {
    // Compares identity and not the asset's name: reading the name can throw, and a director
    // refused at registration must not remove the one that holds the name.
    std::erase_if(m_Directors, [&](const auto& entry) { return entry.second.Get() == &d; });
    std::erase(m_DirectorsIT, Ref<UTADirector>(d));
}

void UTAController::PlaySequence(const std::string& sequenceName) {
    const std::vector<std::string_view> names = Split(sequenceName, ';');
    UTADirector::Callback chain;
    // Built from the back, so that each link holds the rest of the sequence. For "a;b;c" the link
    // for c gets an empty rest, b gets c and a gets b, and running the last link built starts a.
    // Unknown names are logged and left out.
    for (auto part = names.rbegin(); part != names.rend(); ++part) {
        const std::string name(*part);
        if (!FindDirector(name)) continue;
        chain = [self = Ref<UTAController>(this), name, rest = chain] {
            // Looked up again by name, since the director may have gone while earlier animations
            // played. In that case the rest starts at once, so one lost animation does not end the
            // sequence.
            if (const auto director = self ? self->FindDirector(name) : nullptr) return director->Play(rest);
            if (self && rest) rest();
        };
    }
    if (chain) chain();
}

Ref<UTADirector> UTAController::FindDirector(const std::string& name) const {
    if (const auto found = m_Directors.find(name); found != m_Directors.end()) return found->second;
    Debug::LogError("Could not find a sequence with name " + name);
    return {};
}

void UTAController::RemoveStatusChangerListener(const Ref<IStatusChanger>& changer) {
    const auto found = std::ranges::find(m_StatusChangers, changer);
    // Takes out one entry, so a listener added twice needs two removals.
    if (found != m_StatusChangers.end()) m_StatusChangers.erase(found);
}

void UTAController::PushBackScreen(const Ref<UTAScreen>& screen) {
    // An earlier entry of the same screen goes first: pushing A onto [C, B, A] gives [A, C, B].
    std::erase(m_ScreenStack, screen);
    m_ScreenStack.insert(m_ScreenStack.begin(), screen);
}

void UTAController::ChangeBackScreen(const Ref<UTAScreen>& screen) {
    if (CanReplaceCurrent(screen)) m_ScreenStack.front() = screen;
}

void UTAController::GoToScreenWithHistory_Sequence(const Ref<UTAScreen>& destination) {
    GoTo(destination, InSequence);
}

void UTAController::GoToScreenWithHistory_Parallel(const Ref<UTAScreen>& destination) {
    GoTo(destination, InParallel);
}

void UTAController::GoBackSequence() {
    GoBack(InSequence);
}

void UTAController::GoBackParallel() {
    GoBack(InParallel);
}

void UTAController::ForgetDestroyedScreens() {
    std::erase(m_ScreenStack, nullptr);
}

bool UTAController::CanReplaceCurrent(const Ref<UTAScreen>& destination) {
    ForgetDestroyedScreens();
    if (destination && !m_ScreenStack.empty()) return true;
    Debug::LogError(destination ? "Trying to leave the current screen but the history is empty"
                                : "Trying to go to a screen that is missing");
    return false;
}

// `destination` is taken by value because `PushBackScreen()` erases from the history before it
// inserts, which would disturb a reference to one of its entries.
void UTAController::GoTo(Ref<UTAScreen> destination, Transition transition) {
    if (!CanReplaceCurrent(destination)) return;
    // Must come before the push, after which the front would be the destination itself.
    transition(*m_ScreenStack.front(), *destination);
    PushBackScreen(destination);
}

void UTAController::GoBack(Transition transition) {
    ForgetDestroyedScreens();
    if (m_ScreenStack.size() < 2) {
        return Debug::LogWarning("Trying to go back but the history doesn't contain more than one screen");
    }
    // Refers to the screen and not to its entry, so the erase does not affect it. From [C, B, A],
    // C is hidden, B is shown and [B, A] remains.
    UTAScreen& left = *m_ScreenStack.front();
    m_ScreenStack.erase(m_ScreenStack.begin());
    transition(left, *m_ScreenStack.front());
}

void UTAController::Update() {
    const bool blocking = std::ranges::any_of(
        m_DirectorsIT, [](const Ref<UTADirector>& d) { return d && d->ShouldBreakInteractions(); });
    const Ref<EventSystem> input = InputSystem();
    // A switch is due when the two values are equal: input is on while it should be blocked, or
    // off while nothing blocks it.
    if (!input || input->Enabled() != blocking) return;
    StartRoutine(SwitchInput(!blocking));
    // Walks over a copy, so a listener may add or remove listeners while it is being told.
    for (const Ref<IStatusChanger>& changer : std::vector(m_StatusChangers)) {
        if (changer) Guarded(this, [&] { changer->OnUTAStatusChanged(blocking); });
    }
}

Ref<EventSystem> UTAController::InputSystem() {
    if (!m_InputSystem) m_InputSystem = EventSystem::Current();
    return m_InputSystem;
}

Routine UTAController::SwitchInput(bool enabled) {
    co_await NextFrame();
    // Checked after the wait, during which the input system may have been destroyed.
    if (m_InputSystem) m_InputSystem->SetEnabled(enabled);
}

}  // namespace Orvane::UI::TimelineAnimations
