#include "playtest/bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/core/contains.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/course/level.h"
#include "game/crowd/movement.h"
#include "game/crowd/pack.h"
#include "game/crowd/runner_behaviour.h"
#include "game/flow/game_manager.h"
#include "game/screens/interface_manager.h"
#include "game/screens/widgets/back_key_button.h"
#include "game/skins/mystery_box.h"
#include "playtest/input_commands.h"
#include "playtest/trap_timing.h"

namespace Playtest {
namespace {

using namespace Tollan;

enum class Style { timed, early, idle };

constexpr double LONGEST_ATTEMPT = 180.0;
constexpr double SECONDS_BETWEEN_LOOKS = 0.2;

/// The buttons that lead back to the menu, beside those that the back key would press.
constexpr std::string_view WAYS_ON[] = {"BTN_Agree",   "BTN_OK",   "BTN_CloseData",
                                        "CloseButton", "BTN_Next", "BTN_Restart"};

bool LeadsOn(const SceneObject& object) {
    if (Contains(WAYS_ON, object.name) || object.GetComponent<BackKeyButton>()) return true;
    return MysteryBox::instance && &object == &MysteryBox::instance->m_ButtonNext->GetObject();
}

bool IsIn(State state) {
    return GameManager::instance && GameManager::instance->state == state;
}

bool IsTutorialWaiting() {
    return std::ranges::any_of(Pack::instance->runners,
                               [](const auto& runner) { return runner->movement->froze; });
}

class Bot {
public:
    Bot(Session& session, Style style) : session(session), style(style) {}

    void PlayAttempt() {
        deadline = Time::Real() + LONGEST_ATTEMPT;
        while (!IsIn(State::INGAME)) Tap(session, ReachPlayButton());

        const int level = Level::instance->index;
        FinishRound();
        const bool hasWon = IsIn(State::WIN);
        ReachPlayButton();
        session.Print(fmt::format("level {} {}", level, hasWon ? "won" : "lost"));
    }

    void FinishRound() {
        while (IsIn(State::INGAME)) PlayFrame();
    }

    /// Gets to the menu from wherever the game is, and tells where to touch for the next attempt.
    Vector2 ReachPlayButton() {
        while (true) {
            FinishRound();
            Wait(SECONDS_BETWEEN_LOOKS);
            const Ref<SceneObject> play = Scene::FindObject("BTN_Play");
            if (const auto point = play ? FindTouchPoint(*play) : std::nullopt) return *point;
            PressWayOn();
        }
    }

private:
    void Wait(double seconds) {
        session.RunSeconds(seconds);
        if (Time::Real() > deadline) {
            throw std::runtime_error(fmt::format("an attempt has lasted over {} seconds", LONGEST_ATTEMPT));
        }
    }

    /// Closes an ad, a panel or a popup, or leaves the screen that ends a round.
    void PressWayOn() {
        // From the last, so that the consent panel's OK comes before its check box, which a second tap
        // clears.
        const std::vector<Ref<Button>> buttons = Scene::FindComponents<Button>();
        for (const Ref<Button>& button : buttons | std::views::reverse) {
            if (!LeadsOn(button->GetObject()) || !button->AcceptsInput()) continue;
            if (const auto point = FindTouchPoint(button->GetObject())) return Tap(session, *point);
        }
    }

    void PlayFrame() {
        Wait(session.host.FrameTime());
        const SceneObject& trapButton = *InterfaceManager::instance->GetTrapButton();
        if (!IsIn(State::INGAME) || !trapButton.ActiveInHierarchy()) return;

        const std::optional<Vector2> point = FindTouchPoint(trapButton);
        if (!point) return PressWayOn();
        if (WantsToFire()) Tap(session, *point);
    }

    bool WantsToFire() const {
        if (IsTutorialWaiting() || style == Style::early) return true;
        // The trap fires as the finger lifts, in the second frame of a tap.
        return style == Style::timed &&
               IsBestMomentToFire(2.0f * static_cast<float>(session.host.FrameTime()));
    }

    Session& session;
    Style style;
    double deadline = Time::Real() + LONGEST_ATTEMPT;
};

}  // namespace

void AddBotCommand(Session& session) {
    session.Add({"bot timed|early|idle ATTEMPTS", 2, 2, [&](const Arguments& arguments) {
                     Bot bot(session, FromValue<Style>(arguments.Word(0)));
                     bot.ReachPlayButton();
                     for (int left = FromValue<int>(arguments.ValueAt(1)); left > 0; --left)
                         bot.PlayAttempt();
                 }});
    session.Add({"round timed|early|idle", 1, 1, [&](const Arguments& arguments) {
                     Bot(session, FromValue<Style>(arguments.Word(0))).FinishRound();
                 }});
}

}  // namespace Playtest
