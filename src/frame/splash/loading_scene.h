#pragma once

#include "engine/ui/image.h"
#include "foundation/orvane.h"

namespace Orvane::SplashScreen {

/// Fills the first scene's bar as the toolkit object loads the game.
class LoadingScene : public Component {
public:
    static void Reflect(Type<LoadingScene>& type);

private:
    void Update() override;

    Ref<Image> m_LoadingBar;
};

}  // namespace Orvane::SplashScreen
