/*
 * Lists the states that a template game's StateManager can hold.
 */
#pragma once

namespace Orvane::GameTemplate {

enum class State { MENU, INGAME, WIN, LOSE, UNLOCK, SKIN, SETTINGS, CHEST_ROOM, MEMORY_META, MYSTERY_BOX };

}  // namespace Orvane::GameTemplate
