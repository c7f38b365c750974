/*
 * Adds the toolkit's components, assets and other reflected types to the engine's registry, all
 * under Module::Toolkit. The calls are grouped by feature, from camera to vibration.
 */
#include "frame/register_types.h"

#include "engine/reflect/registry.h"
#include "frame/camera/horizontal_fov_lock.h"
#include "frame/camera/smooth_follow.h"
#include "frame/game_template/coins.h"
#include "frame/level_bar/level_indicator.h"
#include "frame/level_bar/level_progression_manager.h"
#include "frame/palettes/color_palette_linker.h"
#include "frame/palettes/color_palette_manager.h"
#include "frame/runner/coin_behaviour.h"
#include "frame/runner/finish_line_behaviour.h"
#include "frame/runner/path_builder.h"
#include "frame/runner/runner_behaviour.h"
#include "frame/sample_game/coin_instantiator.h"
#include "frame/sample_game/game_manager.h"
#include "frame/sample_game/input_manager.h"
#include "frame/sample_game/interface_manager.h"
#include "frame/sample_game/labels.h"
#include "frame/sample_game/level_manager.h"
#include "frame/sample_game/settings_ui.h"
#include "frame/splash/loading_scene.h"
#include "frame/tutorial/tutorial_manager.h"
#include "frame/vibration/vibration_manager.h"

namespace Orvane {

// A type is named here explicitly; having a Reflect method does not add it. ColorData and
// ColorPaletteBaseVariables, which the palette types hold by value, have one but are not in these
// lists.
void RegisterFrameTypes() {
    using namespace GameTemplate;
    using namespace RunnerTemplate;
    Registry::Add<CameraUtils::HorizontalFOVLock, Widgets::SmoothFollow>(Module::Toolkit);
    // The using directives above allow the short names here, such as StateManager from
    // GameTemplate.
    Registry::Add<Settings::BaseSettings, Coins, GameType, StateManager, StateTemplate>(Module::Toolkit);
    // LevelIndicator sits directly in Orvane, while its manager has a namespace of its own and
    // needs the qualifier.
    Registry::Add<LevelIndicator, LevelProgression::LevelProgressionManager>(Module::Toolkit);
    // ColorPaletteData is an asset that the manager refers to, whereas the linker is a component
    // placed on scene objects.
    Registry::Add<Colors::ColorPaletteData, Colors::ColorPaletteLinker, Colors::ColorPaletteManager>(
        Module::Toolkit);
    Registry::Add<CoinBehaviour, FinishLineBehaviour, PathBuilder, RunnerBehaviour>(Module::Toolkit);
    Registry::Add<Snippets::GameManager, Snippets::InputManager, Snippets::InterfaceManager,
                  Snippets::LevelManager, Snippets::Library, Snippets::SettingsUI>(Module::Toolkit);
    Registry::Add<UIWidget::CoinInstantiator, UIWidget::CoinText, UIWidget::LevelText>(Module::Toolkit);
    Registry::Add<SplashScreen::LoadingScene>(Module::Toolkit);
    Registry::Add<Tutorial::StepParameters, Tutorial::TutorialEvents, Tutorial::TutorialManager>(
        Module::Toolkit);
    Registry::Add<Vibration::VibrationManager>(Module::Toolkit);
}

}  // namespace Orvane
