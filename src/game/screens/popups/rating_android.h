#pragma once

#include "engine/animation/animation.h"
#include "game/tollan.h"

namespace Tollan {

/// The game's own rating popup. The animation beside it has the clips "A_ShowRatingPopup" and
/// "A_HideRatingPopup".
class RatingAndroid : public Component {
public:
    static void Reflect(Type<RatingAndroid>& type);

    void ShowPopup() { animation->Play("A_ShowRatingPopup"); }
    void HidePopup() { animation->Play("A_HideRatingPopup"); }
    /// Opens the game's page in the store.
    void LaunchRate();

    static inline ClassWide<Ref<RatingAndroid>> instance;

private:
    void Awake() override { instance = this; }
    void Start() override { animation = GetComponent<Animation>(); }

    Ref<Animation> animation;
};

}  // namespace Tollan
