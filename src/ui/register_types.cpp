#include "ui/register_types.h"

#include "engine/reflect/registry.h"
#include "ui/motion/button_animation.h"
#include "ui/motion/frame_by_frame_animation.h"
#include "ui/motion/shaker.h"
#include "ui/motion/shiny_effect.h"
#include "ui/motion/ui_loop_animation.h"
#include "ui/tween/tween_loop.h"
#include "ui/tween/tween_widgets.h"

namespace Orvane {
namespace {

void RegisterTweenLayer() {
    using namespace Animation::TweenWidgets;
    Registry::Add<Animation::Tweening::TweenLoop, TweenAppear, TweenPunchScale, TweenShakePosition,
                  TweenShakeRotation>(Module::Toolkit);
}

void RegisterMotionEffects() {
    using namespace UI::Widgets;
    Registry::Add<FrameByFrameAnimation, UI::ButtonAnimation::ButtonAnimation, UI::UILoopAnimation, Shaker,
                  ShinyEffect, ShinyStar>(Module::Toolkit);
}

}  // namespace

void RegisterUiTypes() {
    RegisterTweenLayer();
    RegisterMotionEffects();
}

}  // namespace Orvane
