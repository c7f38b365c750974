/*
 * Pairs the slides and scalings with fixed durations and easings. The Back easings overshoot, at
 * the end of an entrance and at the beginning of an exit.
 */
#include "ui/tween/tween_presets.h"

namespace Orvane::Animation::Tweening::TweenPresets {
namespace {

constexpr float BACK_DURATION = 0.3f;
constexpr float ELASTIC_DURATION = 0.6f;
constexpr EaseShape ELASTIC_SHAPE{.amplitude = 0.01f, .period = 0.25f};

}  // namespace

Tween TweenPreset_MoveInScreen_OutBack(const Ref<RectTransform>& t, TweenScreenDirection direction) {
    return TweenMotionExtensions::TweenMoveInScreen(t, direction, BACK_DURATION).SetEase(Ease::OutBack);
}

Sequence TweenPreset_MoveInScreen_OutBack_ForSequence(const Ref<RectTransform>& t,
                                                      TweenScreenDirection direction) {
    Tween slide;
    const Sequence sequence =
        TweenMotionExtensions::TweenMoveInScreenForSequence(t, direction, BACK_DURATION, slide);
    // The easing belongs to the slide alone, not to the sequence, which also holds the jump
    // outside the edge.
    slide.SetEase(Ease::OutBack);
    return sequence;
}

Tween TweenPreset_MoveOutOfScreen_InBack(const Ref<RectTransform>& t, TweenScreenDirection direction) {
    return TweenMotionExtensions::TweenMoveOutOfScreen(t, direction, BACK_DURATION).SetEase(Ease::InBack);
}

Tween TweenPreset_ScaleDown_InBack(const Ref<Transform>& t) {
    // The scale stays at 0 afterwards, so activating the object again is not enough to show it;
    // TweenPreset_ScaleUp_Elastic brings it to 1, whatever its scale was before.
    return Tweens::Scale(t, 0.0f, BACK_DURATION).SetEase(Ease::InBack).OnComplete(t.Get(), [t] {
        t->GetObject().SetActive(false);
    });
}

Tween TweenPreset_ScaleUp_Elastic(const Ref<Transform>& t) {
    return Tweens::Scale(t, 1.0f, ELASTIC_DURATION)
        .SetEase(Ease::OutElastic, ELASTIC_SHAPE)
        .OnStart(t.Get(), [t] {
            // Shrunk before it is activated, so that it never becomes active at its old size.
            t->SetLocalScale({});
            t->GetObject().SetActive(true);
        });
}

}  // namespace Orvane::Animation::Tweening::TweenPresets
