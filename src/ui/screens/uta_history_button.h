#pragma once

#include "engine/ui/button.h"
#include "ui/screens/uta_screen.h"

namespace Orvane::UI::TimelineAnimations {

/// A button that goes to a screen, or back to the one before.
class UTAHistoryButton : public Button {
public:
    enum class ButtonMode { GoToParallel, GoToSequence, GoBackParallel, GoBackSequence };

    static void Reflect(Type<UTAHistoryButton>& type);

    void Execute();

    ButtonMode m_Mode = ButtonMode::GoToParallel;
    Ref<UTAScreen> m_Destination;  ///< For the two go-to modes.

protected:
    void Awake() override;
};

}  // namespace Orvane::UI::TimelineAnimations
