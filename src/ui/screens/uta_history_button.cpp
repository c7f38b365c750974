/*
 * Turns a click into one move through the screen history, chosen by `m_Mode`, and leaves the
 * hiding and showing to the controller.
 */
#include "ui/screens/uta_history_button.h"

#include "ui/screens/uta_controller.h"

namespace Orvane::UI::TimelineAnimations {

void UTAHistoryButton::Reflect(Type<UTAHistoryButton>& type) {
    type.Base<Button>();
    type.Field("m_Mode", &UTAHistoryButton::m_Mode);
    type.Field("m_Destination", &UTAHistoryButton::m_Destination);
    type.Method("Execute", &UTAHistoryButton::Execute);
}

void UTAHistoryButton::Awake() {
    Button::Awake();
    onClick.Add(this, &UTAHistoryButton::Execute);
}

void UTAHistoryButton::Execute() {
    const auto controller = UTAController::Instance();
    // The go-back modes do not read `m_Destination`. In the go-to modes a missing destination
    // makes the controller log an error and leave the screens and the history as they are.
    switch (m_Mode) {
        case ButtonMode::GoToParallel:
            return controller->GoToScreenWithHistory_Parallel(m_Destination);
        case ButtonMode::GoToSequence:
            return controller->GoToScreenWithHistory_Sequence(m_Destination);
        case ButtonMode::GoBackParallel:
            return controller->GoBackParallel();
        case ButtonMode::GoBackSequence:
            return controller->GoBackSequence();
    }
}

}  // namespace Orvane::UI::TimelineAnimations
