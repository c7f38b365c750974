#pragma once

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "game/tollan.h"

namespace Tollan {

/// How a skin is won. Its value is the skin's tab in the panel.
enum class UnlockMethod { COINS, REWARDED, ACHIEVEMENT };

/// A look for the crowd. Its id is its index in the library.
struct Skin {
    static void Reflect(Type<Skin>& type);

    std::string name = "Undefined";
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;
    Color color;
    bool colorOn = false;
    UnlockMethod unlockMethod = UnlockMethod::COINS;
    int lootCountToUnlock = 1;  ///< How many draws must land on it.
    int achievementIndex = -1;  ///< -1 for none.
    bool available = true;      ///< Otherwise it is in neither the panel nor the draws.
};

}  // namespace Tollan
