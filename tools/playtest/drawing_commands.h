#pragma once

#include "playtest/session.h"

namespace Playtest {

/// `shot` and `stats`.
void AddDrawingCommands(Session& session);

}  // namespace Playtest
