#include "game/screens/widgets/boolean_sprite.h"

#include "game/feedback/sound_manager.h"

namespace Tollan {

void BooleanSprite::Reflect(Type<BooleanSprite>& type) {
    type.Field("falseSprite", &BooleanSprite::falseSprite);
    type.Field("trueSprite", &BooleanSprite::trueSprite);
    type.Field("image", &BooleanSprite::image);
    type.Method("Set", &BooleanSprite::Set);
}

void BooleanSprite::Set(bool value) {
    image->sprite = value ? trueSprite : falseSprite;
    SoundManager::PlaySound(value ? Sound::SecondaryButton : Sound::MainButton);
}

}  // namespace Tollan
