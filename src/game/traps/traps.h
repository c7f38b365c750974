#pragma once

#include "game/tollan.h"

namespace Tollan {

class Trap;

/// The traps of the course in order, and the one that the trap button fires.
class Traps : public Component {
public:
    static void Reflect(Type<Traps>& type);

    /// Selects the first trap.
    void Initialize(bool activate);
    /// Readies every trap for a new play.
    void Refresh();
    void Clear();

    /// Also turns the camera on it. A position outside the list changes nothing.
    void Select(int id);
    void Next() { Select(index + 1); }
    void Previous();
    void Deselect();
    /// False while none is current.
    Ref<Trap> GetTrap() const;

    void Activate() { active = true; }
    void Desactivate();
    /// Fires the current trap.
    void ActivateButtonDown();
    void ActivateButtonUp();

    static inline ClassWide<Ref<Traps>> instance;

    std::vector<Ref<Trap>> list;
    int index = -1;  ///< Of the current trap; -1 for none.

    Event<> onTrapSelected;
    Event<> onTrapUsed;
    Event<> onTrapUnused;

private:
    void Awake() override { instance = this; }
    void Update() override;

    bool active = false;  ///< The crowd has gathered. Only the debug key waits for that.
};

}  // namespace Tollan
