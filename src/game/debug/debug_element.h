#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Shows its object in debug mode only.
class DebugElement : public Component {
private:
    void Start() override;
};

}  // namespace Tollan
