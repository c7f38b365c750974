#pragma once

#include "game/tollan.h"
#include "ui/widgets/perspective_button.h"

namespace Tollan {

/// The toolkit's thick button, with a click when it is let go.
class PerspectiveButton : public Orvane::UI::WidgetsButton::PerspectiveButton {
public:
    static void Reflect(Type<PerspectiveButton>& type);

    void Released() override;
};

}  // namespace Tollan
