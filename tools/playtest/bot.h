#pragma once

#include "playtest/session.h"

namespace Playtest {

/// `bot timed|early|idle ATTEMPTS`: plays the game by touches alone, each attempt from the menu back to the
/// menu, and prints how each ended.
/// `round timed|early|idle`: plays only the round that is under way, and leaves its last screen to the
/// script.
void AddBotCommand(Session& session);

}  // namespace Playtest
