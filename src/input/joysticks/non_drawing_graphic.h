#pragma once

#include "engine/ui/graphic.h"
#include "foundation/orvane.h"

namespace Orvane::UI::Widgets {

/// Takes touches and draws nothing.
class NonDrawingGraphic final : public Graphic {
public:
    static void Reflect(Type<NonDrawingGraphic>& type) { type.Base<Graphic>(); }
};

}  // namespace Orvane::UI::Widgets
