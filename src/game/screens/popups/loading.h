#pragma once

#include "engine/animation/animation.h"
#include "game/tollan.h"

namespace Tollan {

/// A loading sign over the dimmed screen.
class Loading : public Component {
public:
    static void Reflect(Type<Loading>& type);

    void Show();
    void Hide();

    Ref<Animation> anim;  ///< Has the clip "A_Loading".
    Ref<SceneObject> holder;
};

}  // namespace Tollan
