#pragma once

#include "playtest/session.h"

namespace Playtest {

/// `wait`, `get`, `set`, `call`, `expect`, `until`, `pause`, `resume` and `kill`.
///
/// A path is `Type.field...`, which starts at the scene's first component of that type, or
/// `Object:Type.field...`, which starts at that of the named object.
void AddStateCommands(Session& session);

}  // namespace Playtest
