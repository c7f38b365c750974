#pragma once

#include "ui/tween/tween_motion_extensions.h"

/// The house style for panels that come and go.
namespace Orvane::Animation::Tweening::TweenPresets {

Tween TweenPreset_MoveInScreen_OutBack(const Ref<RectTransform>& t, TweenScreenDirection direction);
Sequence TweenPreset_MoveInScreen_OutBack_ForSequence(const Ref<RectTransform>& t,
                                                      TweenScreenDirection direction);
Tween TweenPreset_MoveOutOfScreen_InBack(const Ref<RectTransform>& t, TweenScreenDirection direction);

/// Shrinks the object to nothing and deactivates it.
Tween TweenPreset_ScaleDown_InBack(const Ref<Transform>& t);
/// Activates the object and grows it from nothing.
Tween TweenPreset_ScaleUp_Elastic(const Ref<Transform>& t);

}  // namespace Orvane::Animation::Tweening::TweenPresets
