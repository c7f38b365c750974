#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Lets the back key click the button beside it, as long as a finger could: so the key closes whichever panel
/// is on top.
class BackKeyButton : public Component {
private:
    void Update() override;

    static inline ClassWide<long> answeredFrame;  ///< One press closes one panel.
};

}  // namespace Tollan
