/*
 * Turns the callbacks of one timeline clip into the life of one tween. The start of the graph can
 * put the object in its initial state early, entering the clip starts the tween or resumes a
 * paused one, and leaving midway pauses it. `m_ActiveTween` links these calls: a tween that is
 * alive but not playing counts as paused. A transform that the chosen kind needs but lacks makes
 * the call throw.
 */
#include "ui/sequences/tween_playable_behaviour.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/tween/color_holder.h"
#include "ui/tween/tween_motion_extensions.h"

namespace Orvane::Animation::Tweening {
namespace {

using Kind = TweenTimelineAnimationType;

constexpr std::string_view TAG = "TweenTimelineSequence";

Transform& Require(const Ref<Transform>& transform, const std::string& role) {
    if (!transform) throw std::runtime_error("[TweenTimeline] No " + role + " transform specified");
    return *transform;
}

}  // namespace

void TweenPlayableBehaviour::OnGraphStart() {
    Transform& affected = Require(m_AffectedTransform, "affected");
    // The affected transform is checked before this exit, so a clip without one fails when the
    // timeline starts, even if it sets nothing early.
    if (!m_SetInitialValuesAtStart || !m_BooleanParameter) return;
    if (m_AnimationType == Kind::TranslateOutOfScreen) {
        // Hides an object that is to slide in until its clip begins, when `OnBehaviourPlay`
        // activates it again.
        affected.GetObject().SetActive(false);
    } else if (m_AnimationType == Kind::Rotate) {
        affected.SetLocalEulerAngles(m_InitialVector3Parameter);
    } else {
        ApplyInitialValue(affected);
    }
}

void TweenPlayableBehaviour::OnBehaviourPlay(const ClipFrame& frame) {
    Transform& affected = Require(m_AffectedTransform, "affected");
    if (!frame.isPlayback) return ForgetTween();
    // Resuming returns before the initial value is applied, so a tween paused halfway goes on from
    // there instead of jumping back.
    if (m_ActiveTween.IsAlive() && !m_ActiveTween.IsPlaying()) return m_ActiveTween.Play();

    affected.GetObject().SetActive(true);
    // `CreateTween` passes on only a target for the kinds with an initial value, so that value has
    // to be on the object first.
    if (m_BooleanParameter) ApplyInitialValue(affected);
    m_ActiveTween = CreateTween(affected, frame.duration).SetEase(m_Curve);
}

void TweenPlayableBehaviour::OnBehaviourPause(const ClipFrame& frame) {
    // At the clip's end the tween is left to finish: with a duration of 0.25, a pause at 0.1 holds
    // it and one at 0.25 does nothing.
    if (frame.time < frame.duration) m_ActiveTween.Pause();
}

/// Nothing could resume a paused tween afterwards, so it must not be left waiting.
void TweenPlayableBehaviour::ForgetTween() {
    // A tween that still plays is not killed; only the handle to it is dropped.
    if (!m_ActiveTween.IsPlaying()) m_ActiveTween.Kill();
    m_ActiveTween = {};
}

void TweenPlayableBehaviour::ApplyInitialValue(Transform& affected) const {
    switch (m_AnimationType) {
        case Kind::TranslateOutOfScreen:
            return;
        case Kind::TranslateTo:
            return affected.SetPosition(Require(m_InitialTransformParameter, "initial").Position());
        case Kind::Rotate:
            return affected.SetEulerAngles(m_InitialVector3Parameter);
        case Kind::Scale:
            return affected.SetLocalScale(m_InitialVector3Parameter);
        case Kind::Color:
            return ColorHolder(affected.GetObject(), TAG).Set(m_InitialColorParameter);
        case Kind::Fill:
            return RequireImage(affected.GetObject(), TAG)->SetFillAmount(m_InitialFloatParameter);
    }
}

Tween TweenPlayableBehaviour::CreateTween(Transform& affected, float duration) const {
    switch (m_AnimationType) {
        case Kind::TranslateOutOfScreen: {
            const auto slide = m_BooleanParameter ? TweenMotionExtensions::TweenMoveInScreen
                                                  : TweenMotionExtensions::TweenMoveOutOfScreen;
            return slide(affected.GetRect(), m_ScreenDirectionParameter, duration, false);
        }
        case Kind::TranslateTo:
            // The target's position is read once, here, so the tween doesn't follow a target that
            // moves later.
            return Tweens::Move(affected, Require(m_TargetTransformParameter, "target").Position(), duration);
        case Kind::Rotate:
            return Tweens::Rotate(affected, m_TargetVector3Parameter, duration);
        case Kind::Scale:
            return Tweens::Scale(affected, m_TargetVector3Parameter, duration);
        case Kind::Color:
            return ColorHolder(affected.GetObject(), TAG).TweenTo(m_TargetColorParameter, duration);
        case Kind::Fill:
            return Tweens::Fill(RequireImage(affected.GetObject(), TAG), m_TargetFloatParameter, duration);
    }
    return {};
}

}  // namespace Orvane::Animation::Tweening
