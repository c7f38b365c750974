/*
 * Two ways to give an image its sprite: one picks by a flag and plays a sound, the other takes one
 * from a list or from the caller. Both write straight to the image, and neither remembers the
 * choice.
 */
#include "game/screens/widgets/sprite_pickers.h"

#include "game/feedback/sound_manager.h"
#include "game/helpers.h"

namespace Tollan {

void BooleanSprite::Reflect(Type<BooleanSprite>& type) {
    type.Field("falseSprite", &BooleanSprite::falseSprite);
    type.Field("trueSprite", &BooleanSprite::trueSprite);
    type.Field("image", &BooleanSprite::image);
    type.Method("Set", &BooleanSprite::Set);
}

void BooleanSprite::Set(bool value) {
    image->sprite = value ? trueSprite : falseSprite;
    // Plays on each call, even if the value is the same as before, so setting an initial state is
    // audible too.
    SoundManager::PlaySound(value ? Sound::SecondaryButton : Sound::MainButton);
}

void ChooseRandomSprite::Reflect(Type<ChooseRandomSprite>& type) {
    type.Field("sprites", &ChooseRandomSprite::sprites);
    type.Method("SelectSprite", &ChooseRandomSprite::SelectSprite);
    type.Method("ChangeSpriteImage", &ChooseRandomSprite::ChangeSpriteImage);
}

void ChooseRandomSprite::SelectSprite() {
    ChangeSpriteImage(DrawOne(sprites));
}

void ChooseRandomSprite::ChangeSpriteImage(std::shared_ptr<Sprite> sprite) {
    // The image is looked up on this component's own object at each call, so it has to sit there.
    GetComponent<Image>()->sprite = std::move(sprite);
}

}  // namespace Tollan
