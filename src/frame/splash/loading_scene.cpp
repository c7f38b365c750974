/*
 * Copies the toolkit's loading progress to the bar's fill on each update, and leaves the bar as it
 * is while there is no toolkit instance.
 */
#include "frame/splash/loading_scene.h"

#include "mobile/startup/mobile_toolkit.h"

namespace Orvane::SplashScreen {

void LoadingScene::Reflect(Type<LoadingScene>& type) {
    type.Field("m_LoadingBar", &LoadingScene::m_LoadingBar);
}

void LoadingScene::Update() {
    if (const auto toolkit = MobileToolkit::MobileToolkit::Instance())
        m_LoadingBar->SetFillAmount(toolkit->LoadingProgress());
}

}  // namespace Orvane::SplashScreen
