#pragma once

#include "playtest/session.h"

namespace Playtest {

/// `monkey`: random touches, back keys and pauses. It keeps off whatever is on or below an object tagged
/// "CheatMenu", or "Quit" for a control that ends the run. The same seed gives the same moves.
void AddMonkeyCommand(Session& session);

}  // namespace Playtest
