/*
 * Builds a picture's sprite around the texture that loads under the same name.
 */
#include "engine/render/sprite.h"

#include "engine/scene/resources.h"

namespace Engine {

void Sprite::Reflect(Type<Sprite>& type) {
    type.Mark(AssetFiles("pictures", ".png", [](const std::string& name, const Path&) {
        return std::make_shared<Sprite>(Resources::Load<Texture>(name));
    }));
    type.State("name", &Sprite::name);
    type.State("texture", &Sprite::GetTexture);
}

Sprite::Sprite(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    // Copied once: a later change to the texture's border does not reach this sprite.
    border = texture->border;
}

}  // namespace Engine
