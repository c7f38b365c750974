#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/tollan.h"

namespace Tollan {

/// Shows one of two sprites, with a click.
class BooleanSprite : public Component {
public:
    static void Reflect(Type<BooleanSprite>& type);

    void Set(bool value);

    std::shared_ptr<Sprite> falseSprite;
    std::shared_ptr<Sprite> trueSprite;
    Ref<Image> image;
};

}  // namespace Tollan
