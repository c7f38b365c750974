#include "game/screens/widgets/choose_random_sprite.h"

#include "engine/ui/image.h"
#include "game/common/draw_one.h"

namespace Tollan {

void ChooseRandomSprite::Reflect(Type<ChooseRandomSprite>& type) {
    type.Field("sprites", &ChooseRandomSprite::sprites);
    type.Method("SelectSprite", &ChooseRandomSprite::SelectSprite);
    type.Method("ChangeSpriteImage", &ChooseRandomSprite::ChangeSpriteImage);
}

void ChooseRandomSprite::SelectSprite() {
    ChangeSpriteImage(DrawOne(sprites));
}

void ChooseRandomSprite::ChangeSpriteImage(std::shared_ptr<Sprite> sprite) {
    GetComponent<Image>()->sprite = std::move(sprite);
}

}  // namespace Tollan
