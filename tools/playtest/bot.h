#pragma once

#include "playtest/session.h"

namespace Playtest {

/// `bot timed|early|idle ATTEMPTS`: plays the game by touches alone, each attempt from the menu back to the
/// menu, and prints how each ended.
void AddBotCommand(Session& session);

}  // namespace Playtest
