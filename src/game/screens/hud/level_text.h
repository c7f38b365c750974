#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Writes the saved level into the label beside it, once.
class LevelText : public Component {
private:
    void Start() override;
};

}  // namespace Tollan
