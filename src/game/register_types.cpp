/*
 * Hands the game's reflected types to the registry, all of them under Module::Game.
 * RegisterGameTypes is the one entry point, and its calls follow the folders of the includes, from
 * achievements to trap reactions. The types are template arguments, so each must be declared by a
 * header included above. A new type therefore needs two edits here, unless an included header
 * already declares it: its header and its place in a list.
 */
#include "game/register_types.h"

#include "engine/reflect/registry.h"
#include "game/achievements/achievement.h"
#include "game/achievements/achievements.h"
#include "game/achievements/collection_interface.h"
#include "game/achievements/trap_element.h"
#include "game/camera/camera_controller.h"
#include "game/camera/runner_stuck_on_camera.h"
#include "game/camera/screen_shake.h"
#include "game/camera/slow_motion.h"
#include "game/catalogue/library.h"
#include "game/course/end.h"
#include "game/course/level.h"
#include "game/course/segment.h"
#include "game/course/sky_follower.h"
#include "game/crowd/emotion_renderer.h"
#include "game/crowd/movement.h"
#include "game/crowd/pack.h"
#include "game/crowd/pack_settings.h"
#include "game/crowd/ragdoll.h"
#include "game/crowd/runner_behaviour.h"
#include "game/debug/booth.h"
#include "game/debug/debug_element.h"
#include "game/debug/debug_in_game.h"
#include "game/debug/unactive_button.h"
#include "game/feedback/bgm_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/score.h"
#include "game/save/coins.h"
#include "game/screens/coin_instantiator.h"
#include "game/screens/hud/bezier_follow.h"
#include "game/screens/hud/coin_text.h"
#include "game/screens/hud/coins_indicator.h"
#include "game/screens/hud/frame_calculator.h"
#include "game/screens/hud/inputs.h"
#include "game/screens/hud/kills_bar.h"
#include "game/screens/hud/level_text.h"
#include "game/screens/hud/responsive_coin_particles.h"
#include "game/screens/hud/segment_markers.h"
#include "game/screens/hud/show_ad_cooldown.h"
#include "game/screens/hud/spawn_coins.h"
#include "game/screens/hud/version_text.h"
#include "game/screens/interface_manager.h"
#include "game/screens/popups/banner_message.h"
#include "game/screens/popups/celebration.h"
#include "game/screens/popups/confettis.h"
#include "game/screens/popups/continue_timer.h"
#include "game/screens/popups/loading.h"
#include "game/screens/popups/rated_pop_up.h"
#include "game/screens/popups/rating_android.h"
#include "game/screens/popups/unlock.h"
#include "game/screens/settings/options_interface.h"
#include "game/screens/settings/setting_switches.h"
#include "game/screens/settings/toggle_sound_button.h"
#include "game/screens/settings/toggle_vibration_button.h"
#include "game/screens/widgets/back_key_button.h"
#include "game/screens/widgets/boolean_sprite.h"
#include "game/screens/widgets/button_event_trigger.h"
#include "game/screens/widgets/button_shiny_effect.h"
#include "game/screens/widgets/button_vibration.h"
#include "game/screens/widgets/choose_random_sprite.h"
#include "game/screens/widgets/copy_rect_transform.h"
#include "game/screens/widgets/fading_up_text.h"
#include "game/screens/widgets/hover_image.h"
#include "game/screens/widgets/image_lerp_color.h"
#include "game/screens/widgets/on_button_click.h"
#include "game/screens/widgets/perspective_button.h"
#include "game/screens/widgets/rotate_z_axis.h"
#include "game/screens/widgets/size_animation.h"
#include "game/screens/widgets/slider_lerp.h"
#include "game/screens/widgets/use_count_layout.h"
#include "game/screens/win_panel_behaviour.h"
#include "game/skins/customization.h"
#include "game/skins/item_button.h"
#include "game/skins/mystery_box.h"
#include "game/traps/active_trap.h"
#include "game/traps/collider_event_transmitter.h"
#include "game/traps/hold_charge_trap.h"
#include "game/traps/projectile.h"
#include "game/traps/reactions/animation_timing.h"
#include "game/traps/reactions/contact_reactions.h"
#include "game/traps/reactions/delayed_reactions.h"
#include "game/traps/reactions/door.h"
#include "game/traps/reactions/entry_reactions.h"
#include "game/traps/reactions/firing_reactions.h"
#include "game/traps/reactions/hold_reactions.h"
#include "game/traps/release_body_trap.h"
#include "game/traps/thrower_trap.h"
#include "game/traps/trap.h"
#include "game/traps/traps.h"
#include "game/traps/trigger_trap.h"

namespace Tollan {

void RegisterGameTypes() {
    Registry::Add<AchievementData, Achievements, CollectionInterface, TrapElement>(Module::Game);
    // Six types come from four camera headers. RenderRunnerCamera and TrapStuckRunnerCamera have
    // no header of their own name, so removing an include that looks unrelated can break this
    // list.
    Registry::Add<CameraController, RenderRunnerCamera, RunnerStuckOnCamera, TrapStuckRunnerCamera,
                  ScreenShake, SlowMotion>(Module::Game);
    Registry::Add<Library>(Module::Game);
    // FogManager and WallsBehaviour have no header named after them either, and sky_follower.h has
    // no type of its name in the list.
    Registry::Add<End, Level, Segment, FogManager, WallsBehaviour>(Module::Game);
    // Nine types for six crowd headers: PackSettingsOverrider, Skeleton and RunnerBodyPart are the
    // ones without a header of their own name.
    Registry::Add<EmotionRenderer, Movement, Pack, PackSettings, PackSettingsOverrider, Ragdoll, Skeleton,
                  RunnerBehaviour, RunnerBodyPart>(Module::Game);
    // Added without any condition, like the rest; the debug flag of GameManager plays no part in
    // it.
    Registry::Add<Booth, DebugInGame, DebugElement, UnactiveButton>(Module::Game);
    Registry::Add<BGMManager, SoundManager>(Module::Game);
    // State is not in the list: it is an enum, and appears only as the type of two entries that
    // GameManager reflects.
    Registry::Add<GameManager, Score>(Module::Game);
    // The members of Coins are static, but it is a Component with a Reflect of its own, so it is
    // added like the others.
    Registry::Add<Coins>(Module::Game);
    // The screens are spread over five calls, one for each folder: this one for the top level,
    // then the HUD, the popups, the settings and the widgets.
    Registry::Add<CoinInstantiator, InterfaceManager, WinPanelBehaviour>(Module::Game);
    // Twelve types and twelve headers, matched by name, so a missing entry shows up when the two
    // lists are compared.
    Registry::Add<CoinsIndicator, ResponsiveCoinParticles, ShowAdCooldown, Inputs, KillsBar, LevelText,
                  CoinText, VersionText, FrameCalculator, SegmentMarkers, BezierFollow, SpawnCoins>(
        Module::Game);
    // Unlock is a class here. GameManager has a method of the same name, which this free function
    // does not see.
    Registry::Add<BannerMessage, Celebration, Confettis, ContinueTimer, Loading, RatedPopUp, RatingAndroid,
                  Unlock>(Module::Game);
    // SoundOption and VibrationOption have no header of their own name; the other three do.
    Registry::Add<ToggleSoundButton, ToggleVibrationButton, OptionsInterface, SoundOption, VibrationOption>(
        Module::Game);
    // Matched by name with the sixteen widget headers, though in another order.
    Registry::Add<ButtonEventTrigger, OnButtonClick, ButtonVibration, BackKeyButton, ButtonShinyEffect,
                  ImageLerpColor, SliderLerp, FadingUpText, HoverImage, PerspectiveButton, RotateZAxis,
                  CopyRectTransform, SizeAnimation, BooleanSprite, ChooseRandomSprite, UseCountLayout>(
        Module::Game);
    Registry::Add<Customization, ItemButton, MysteryBox>(Module::Game);
    // Trap and Traps are two types: GameManager asks Traps for the current Trap and listens to
    // that one's onTrapUsed. ArrowThrowerBehaviour is the only one here without a header of its
    // name.
    Registry::Add<ActiveTrap, ColliderEventTransmitter, HoldChargeTrap, Projectile, ReleaseBodyTrap,
                  ArrowThrowerBehaviour, ThrowerTrap, Trap, Traps, TriggerTrap>(Module::Game);
    // Seven headers supply these 24 types, grouped by what sets them off, and only Door shares its
    // header's name. AnimationOnTrapUse and AnimationsOnTrapUse differ by one letter and are both
    // needed; taking one for a repeat would leave it unregistered.
    Registry::Add<AnimationTimeStart, AnimationWithDelay, DamageOnCollision, BurnOnCollision,
                  GhostRagdollOnDamage, PlaySoundOnTrapUse, PlayParticlesOnTrapUse, Door,
                  BumpOnTriggerTrapEnter, BurnOnTriggerTrapEnter, CrushOnTriggerTrapEnter,
                  GhostRagdollOnTriggerTrapEnter, TeleportOnTriggerTrapEnter, BumpOnActiveTrapEnter,
                  AnimationOnTrapUse, AnimationsOnTrapUse, SpikesAnimation, ScreenShakeOnTrapUse,
                  ToggleOnTrapUse, VibrationOnTrapUsed, AnimationOnTrapHold, HoldActivateParticle,
                  ChargeOnTrapHold, ShowChargeOnTrapHold>(Module::Game);
}

}  // namespace Tollan
