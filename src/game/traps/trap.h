#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Base of the trap kinds. The reactions on a trap's template follow its events.
class Trap : public Component {
public:
    static void Reflect(Type<Trap>& type);

    /// A new play begins: the trap is ready and closed, whatever it was doing.
    virtual void Initialize() { onTrapInitialize.Raise(); }
    /// The crowd is coming to its segment.
    virtual void Select();
    /// The player fires it.
    virtual void Use() { onTrapUsed.Raise(); }
    virtual void Unused() { onTrapUnused.Raise(); }
    virtual void Deselect();

    bool selected = false;

    Event<> onTrapInitialize;
    Event<> onTrapSelected;
    Event<> onTrapUsed;
    Event<> onTrapUnused;
    Event<> onTrapEnded;
};

}  // namespace Tollan
