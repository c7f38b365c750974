#include "frame/register_types.h"

#include "engine/reflect/registry.h"
#include "frame/level_bar/level_indicator.h"
#include "frame/level_bar/level_progression_manager.h"
#include "frame/splash/loading_scene.h"
#include "frame/vibration/vibration_manager.h"

namespace Orvane {

void RegisterFrameTypes() {
    Registry::Add<LevelIndicator, LevelProgression::LevelProgressionManager>(Module::Toolkit);
    Registry::Add<Vibration::VibrationManager>(Module::Toolkit);
    Registry::Add<SplashScreen::LoadingScene>(Module::Toolkit);
}

}  // namespace Orvane
