/*
 * Hands the toolkit's interface types to the Registry, grouped by area. RegisterUiTypes calls one
 * helper for each group, and each helper passes its types as template arguments to Registry::Add
 * under Module::Toolkit. The lists are written by hand, so a new type needs both its header
 * included here and its name in one of them.
 */
#include "ui/register_types.h"

#include "engine/reflect/registry.h"
#include "ui/feedback/counting_text.h"
#include "ui/feedback/flash_effect.h"
#include "ui/feedback/floating_text_spawner.h"
#include "ui/feedback/sprite_burst_spawner.h"
#include "ui/forms/clear_form_button.h"
#include "ui/forms/form_check_validation.h"
#include "ui/forms/input_field_form_validator.h"
#include "ui/forms/variabled_text.h"
#include "ui/motion/button_animation.h"
#include "ui/motion/frame_by_frame_animation.h"
#include "ui/motion/shaker.h"
#include "ui/motion/shiny_effect.h"
#include "ui/motion/ui_loop_animation.h"
#include "ui/screens/clips/alpha_fading.h"
#include "ui/screens/clips/fill.h"
#include "ui/screens/clips/from_to_translation.h"
#include "ui/screens/clips/material_color.h"
#include "ui/screens/clips/other_animation.h"
#include "ui/screens/clips/out_of_screen_translation.h"
#include "ui/screens/clips/resize.h"
#include "ui/screens/clips/scale.h"
#include "ui/screens/clips/uta_float_getter.h"
#include "ui/screens/events/uta_event_track.h"
#include "ui/screens/uta_controller.h"
#include "ui/screens/uta_history_button.h"
#include "ui/sequences/trigger_clips.h"
#include "ui/sequences/tween_director.h"
#include "ui/sequences/tween_timeline_clip.h"
#include "ui/tween/tween_loop.h"
#include "ui/tween/tween_widgets.h"
#include "ui/widgets/android_back_button.h"
#include "ui/widgets/auto_layout_rebuilder.h"
#include "ui/widgets/perspective_button.h"
#include "ui/widgets/text_widgets.h"
#include "ui/widgets/ui_object_instantiator.h"

namespace Orvane {
namespace {

// Opening UI lets its nested namespaces be named without a prefix. Each helper keeps its directive
// inside its own body, so the short names don't reach the other lists.
void RegisterWidgets() {
    using namespace UI;
    Registry::Add<Widgets::AndroidBackButton, Widgets::AutoLayoutRebuilder, Widgets::UIObjectInstantiator,
                  WidgetsButton::ButtonEventTrigger, WidgetsButton::PerspectiveButton,
                  WidgetsText::SliderText, WidgetsText::VersionText>(Module::Toolkit);
}

void RegisterTweenLayer() {
    using namespace Animation::TweenWidgets;
    // TweenLoop lives in Animation::Tweening, which the directive above doesn't open, so its path
    // is written out.
    Registry::Add<Animation::Tweening::TweenLoop, TweenAppear, TweenPunchScale, TweenShakePosition,
                  TweenShakeRotation>(Module::Toolkit);
}

void RegisterSequences() {
    using namespace Animation::Tweening;
    Registry::Add<TweenDirector, TweenTimelineAsset, TweenPlayableTrack, TweenTimelineClip,
                  TweenTimelineAudioTriggerClip, TweenTimelineParticleTriggerClip>(Module::Toolkit);
}

void RegisterScreens() {
    using namespace UI::TimelineAnimations;
    Registry::Add<UTAController, UTADirector, UTAScreen, UTAHistoryButton>(Module::Toolkit);
    Registry::Add<UTATimelineAsset, UTAPlayableTrack, UTAEventTrack, UTAEvent>(Module::Toolkit);
    // Short names such as Fill, Scale and Resize resolve through the directive in this function;
    // moved to another helper, they would need their namespace.
    Registry::Add<AlphaFading, Fill, FromToTranslation, MaterialColor, OtherAnimation, OutOfScreenTranslation,
                  Resize, Scale, UTAFloatGetter, UTAPositionStorer>(Module::Toolkit);
}

void RegisterFeedbackEffects() {
    using namespace UI::Widgets;
    Registry::Add<CountingText, FlashEffect, FloatingText, FloatingTextSpawner, SpriteBurstSpawner>(
        Module::Toolkit);
}

void RegisterMotionEffects() {
    using namespace UI::Widgets;
    // ButtonAnimation appears twice because the class sits in a namespace of the same name.
    // UILoopAnimation belongs to UI itself, not to Widgets, hence its prefix.
    Registry::Add<FrameByFrameAnimation, UI::ButtonAnimation::ButtonAnimation, UI::UILoopAnimation, Shaker,
                  ShinyEffect, ShinyStar>(Module::Toolkit);
}

void RegisterForms() {
    using namespace UI::Widgets;
    Registry::Add<FormValidator, InputFieldFormValidator, ToggleFormValidator, DropdownFormValidator,
                  FormCheckValidation>(Module::Toolkit);
    // VariabledText holds references to Formula components, and both types are in this list.
    Registry::Add<FormattedInputField, Formula, FormulaInputField, VariabledText, ClearFormButton>(
        Module::Toolkit);
}

}  // namespace

// The way in from outside: the helpers sit in an unnamed namespace, so other source files can't
// call them, and a new helper has no effect until it is called here.
void RegisterUiTypes() {
    RegisterWidgets();
    RegisterTweenLayer();
    RegisterSequences();
    RegisterScreens();
    RegisterFeedbackEffects();
    RegisterMotionEffects();
    RegisterForms();
}

}  // namespace Orvane
