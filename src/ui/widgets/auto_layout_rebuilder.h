#pragma once

#include "foundation/orvane.h"

namespace Orvane::UI::Widgets {

/// Lays its rectangle out afresh in every frame.
class AutoLayoutRebuilder : public Component {
public:
    static void Reflect(Type<AutoLayoutRebuilder>& type);

    /// Once more, at the end of this frame.
    void RebuildLayout() { StartRoutine(RebuildAtEndOfFrame()); }

private:
    void Update() override;

    Routine RebuildAtEndOfFrame() const;
};

}  // namespace Orvane::UI::Widgets
