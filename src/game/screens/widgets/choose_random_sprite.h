#pragma once

#include "engine/render/sprite.h"
#include "game/tollan.h"

namespace Tollan {

/// Puts one of its sprites on the image beside it.
class ChooseRandomSprite : public Component {
public:
    static void Reflect(Type<ChooseRandomSprite>& type);

    void SelectSprite();
    void ChangeSpriteImage(std::shared_ptr<Sprite> sprite);

    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace Tollan
