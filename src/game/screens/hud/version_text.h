#pragma once

#include "game/tollan.h"
#include "ui/widgets/text_widgets.h"

namespace Tollan {

/// The toolkit's widget, under the name by which the game's scenes know it.
class VersionText : public Orvane::UI::WidgetsText::VersionText {};

}  // namespace Tollan
