/*
 * Plays tween presets in an endless round, and a curve-driven scale on demand. The round is one
 * sequence whose last callback builds the next, while the scale is a routine whose handle is kept
 * so that it can be restarted.
 */
#include "samples/ui/tween_demos.h"

#include "ui/tween/tween_lib.h"
#include "ui/tween/tween_presets.h"

namespace Orvane::Demos {

void TweenPresetsDemo::PlayRound() {
    using namespace Animation::Tweening;
    using namespace TweenPresets;
    RectTransform& rect = GetRect();
    // The presets are all called now, before the first wait has begun, and the sequence plays them
    // later. Its waits alone take 3 + 1 + 1 + 1 = 6 seconds.
    Sequence()
        .AppendInterval(3.0f)
        .Append(TweenPreset_MoveOutOfScreen_InBack(rect, TweenScreenDirection::Right))
        .AppendInterval(1.0f)
        .Append(TweenPreset_MoveInScreen_OutBack_ForSequence(rect, TweenScreenDirection::Right))
        .AppendInterval(1.0f)
        .Append(TweenPreset_ScaleDown_InBack(rect))
        .AppendInterval(1.0f)
        .Append(TweenPreset_ScaleUp_Elastic(rect))
        .AppendCallback(this, &TweenPresetsDemo::PlayRound)
        .SetTarget(*this);
}

void TweenLibExample::Reflect(Type<TweenLibExample>& type) {
    type.Field("m_AnimationCurve", &TweenLibExample::m_AnimationCurve);
    type.Method("ActivateTweenLib", &TweenLibExample::ActivateTweenLib);
}

void TweenLibExample::ActivateTweenLib() {
    // Without this, two routines would write the same scale in turn.
    m_CurrentRoutine.Stop();
    m_CurrentRoutine = StartRoutine(Animation::TweenLib::Scale(GetTransform(), m_AnimationCurve));
}

}  // namespace Orvane::Demos
