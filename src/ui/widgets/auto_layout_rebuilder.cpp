/*
 * Rebuilds the rectangle's layout in every update and, on request, once more at the frame's end.
 */
#include "ui/widgets/auto_layout_rebuilder.h"

#include "engine/ui/layout/layout.h"

namespace Orvane::UI::Widgets {

void AutoLayoutRebuilder::Reflect(Type<AutoLayoutRebuilder>& type) {
    type.Method("RebuildLayout", &AutoLayoutRebuilder::RebuildLayout);
}

void AutoLayoutRebuilder::Update() {
    LayoutController::Rebuild(GetRect());
}

Routine AutoLayoutRebuilder::RebuildAtEndOfFrame() const {
    // Waiting lets the rebuild take in changes made after this frame's update.
    co_await EndOfFrame();
    LayoutController::Rebuild(GetRect());
}

}  // namespace Orvane::UI::Widgets
