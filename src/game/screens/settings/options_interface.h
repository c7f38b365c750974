#pragma once

#include "game/tollan.h"

namespace Tollan {

class BooleanSprite;

/// A drop-down for those two buttons. It is closed whenever its screen comes or goes.
class OptionsInterface : public Component {
public:
    static void Reflect(Type<OptionsInterface>& type);

    void Toggle() { SetShown(!shown); }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    Ref<BooleanSprite> bs;
    Ref<SceneObject> holder;

private:
    void Awake() override { Hide(); }
    void OnEnable() override { Hide(); }
    void OnDisable() override { Hide(); }

    void SetShown(bool value);

    bool shown = false;
};

}  // namespace Tollan
