#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Shows each of its children alone in turn, and saves a picture of it on the desktop under the child's name.
class Booth : public Component {
private:
    void Start() override { StartRoutine(PhotographChildren()); }

    Routine PhotographChildren();
};

}  // namespace Tollan
