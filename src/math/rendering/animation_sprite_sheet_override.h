#pragma once

#include "foundation/collections/asset_dictionaries.h"

namespace Orvane::Rendering {

/// Swaps the sprites on and below its object by name after each frame's animation, so that one clip can play
/// with several sheets.
class AnimationSpriteSheetOverride : public Component {
public:
    static void Reflect(Type<AnimationSpriteSheetOverride>& type);

    bool HasSpriteDictionary() const { return m_SpriteOverrideDictionary.Count() > 0; }
    /// The replacement for the sprite of that name. Throws `std::out_of_range` when there is none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const {
        return m_SpriteOverrideDictionary.Item(name);
    }

private:
    void Start() override;
    void LateUpdate() override;

    Programming::Serialization::StringSpriteDictionary m_SpriteOverrideDictionary;
};

}  // namespace Orvane::Rendering
