#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Asks for a rating in the device's own dialog.
class RatedPopUp {
public:
    static void Reflect(Type<RatedPopUp>& type);

    static void AskRate();
    static void RatedCallback();
    static void NotRatedCallback() { RatedCallback(); }
    static void LaterCallback() {}
};

}  // namespace Tollan
