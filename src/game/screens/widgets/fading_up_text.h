#pragma once

#include "engine/animation/animation.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

/// A message that fades upwards and then destroys itself.
class FadingUpText : public Component {
public:
    static void Reflect(Type<FadingUpText>& type);

    void Set(const std::string& message, Vector2 position);

    Ref<RectTransform> rt;
    Ref<Label> txt;
    Ref<Animation> anim;  ///< Has the clip "A_Message_FadeUp".
};

}  // namespace Tollan
