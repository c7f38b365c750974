/*
 * Names the states GameManager moves between, starting in MENU.
 */
#pragma once

#include "game/tollan.h"

namespace Tollan {

enum class State { MENU, INGAME, SETTINGS, LOOSE, WIN, MYSTERYBOX, UPGRADE, SKINS };

}  // namespace Tollan
