/*
 * Repeats one tween on the component's own object. `StartLoop` runs `Build`, which ends the
 * previous loop, waits for the start delay, and wraps a new pass in a looping sequence. On the
 * way, the create methods store the property's present value in the field for its type, and
 * `OnKill` writes it back when the sequence is killed. That makes the order matter: the old loop
 * must be gone before the new start value is read.
 */
#include "ui/tween/tween_loop.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "ui/tween/color_holder.h"
#include "ui/tween/tween_motion_extensions.h"

namespace Orvane::Animation::Tweening {
namespace {

constexpr std::string_view TAG = "TweenLoop";

}  // namespace

void TweenLoop::Reflect(Type<TweenLoop>& type) {
    type.Field("m_AutoStart", &TweenLoop::m_AutoStart);
    type.Field("m_DelayOnStart", &TweenLoop::m_DelayOnStart);
    type.Field("m_ResetValueOnKill", &TweenLoop::m_ResetValueOnKill);
    type.Field("m_AnimationType", &TweenLoop::m_AnimationType);
    type.Field("m_Curve", &TweenLoop::m_Curve);
    type.Field("m_LoopCount", &TweenLoop::m_LoopCount);
    type.Field("m_LoopType", &TweenLoop::m_LoopType);
    type.Field("m_SpaceType", &TweenLoop::m_SpaceType);
    type.Field("m_Duration", &TweenLoop::m_Duration);
    type.Field("m_DelayBetweenLoops", &TweenLoop::m_DelayBetweenLoops);
    type.Field("m_Amplitude", &TweenLoop::m_Amplitude);
    type.Field("m_Axis", &TweenLoop::m_Axis);
    type.Field("m_TargetColor", &TweenLoop::m_TargetColor);
    type.Field("m_TargetGradient", &TweenLoop::m_TargetGradient);
    type.Field("m_IndependantTimeScale", &TweenLoop::m_IndependantTimeScale);
    type.State("Paused", &TweenLoop::Paused);
    type.Method("StartLoop", &TweenLoop::StartLoop);
    type.Method("PauseLoop", &TweenLoop::PauseLoop);
    type.Method("ResumeLoop", &TweenLoop::ResumeLoop);
    type.Method("StopLoop", &TweenLoop::StopLoop);
    type.Method("OnValidate", &TweenLoop::OnValidate);
}

void TweenLoop::StartLoop() {
    // Cancels a `Build` that is still waiting for its start delay; otherwise both would go on to
    // create a sequence.
    StopAllRoutines();
    StartRoutine(Build());
}

void TweenLoop::PauseLoop() {
    m_Sequence.Pause();
    // Without a live sequence there is nothing to hold, so a call during the start delay doesn't
    // report the loop as paused.
    m_Paused = m_Sequence.IsAlive();
}

void TweenLoop::ResumeLoop() {
    m_Sequence.Play();
    m_Paused = false;
}

void TweenLoop::StopLoop() {
    m_Paused = false;
    m_Sequence.Kill();
}

void TweenLoop::OnValidate() {
    // Before `Awake` this does nothing. Afterwards, a loop that is neither playing nor set to
    // start by itself is left as it is.
    if (m_Ready && (m_AutoStart || m_Sequence.IsPlaying())) StartLoop();
}

void TweenLoop::Awake() {
    m_Ready = true;
    if (m_AutoStart) StartLoop();
}

Routine TweenLoop::Build() {
    // With `m_ResetValueOnKill`, the kill puts the old start value back before the new one is
    // read. Without that, a scale loop from 1 to 2 restarted at 1.5 would run from 1.5 to 2.5.
    StopLoop();
    if (m_DelayOnStart > 0.0f) co_await Seconds(m_DelayOnStart);

    // Set only after `StopLoop`, whose `OnKill` still needs the type of the old loop. Keeping it
    // apart from `m_AnimationType` means that a setting changed during a loop doesn't reset the
    // wrong property.
    m_ActiveType = m_AnimationType;
    const Tween pass = CreateTween().SetEase(m_Curve);
    // The interval is inside the looped sequence, so it follows each pass: a duration of 0.5 and a
    // delay of 0.2 make a loop of 0.7.
    m_Sequence = Sequence()
                     .Append(pass)
                     .AppendInterval(m_DelayBetweenLoops)
                     .SetLoops(m_LoopCount, m_LoopType)
                     .SetUnscaledTime(m_IndependantTimeScale)
                     .SetTarget(*this)
                     .OnKill(this, &TweenLoop::OnKill);
}

Tween TweenLoop::CreateTween() {
    Transform& transform = GetTransform();
    const bool isGlobal = m_SpaceType == SpaceType::Global;
    switch (m_ActiveType) {
        case AnimationType::Translate:
            return CreateTranslation();
        case AnimationType::Rotate:
            m_InitialQuaternionParameter = isGlobal ? transform.Rotation() : transform.LocalRotation();
            return Tweens::RotateBy(transform, m_Axis * m_Amplitude, m_Duration,
                                    isGlobal ? Space::World : Space::Self);
        case AnimationType::Scale:
            m_InitialVector3Parameter = transform.LocalScale();
            // The amplitude is added to the present scale, not multiplied: from (1, 1, 1), axis
            // (1, 0, 0) and amplitude 2 lead to (3, 1, 1).
            return Tweens::Scale(transform, m_InitialVector3Parameter + m_Axis * m_Amplitude, m_Duration);
        case AnimationType::Color:
            m_InitialColorParameter = GetColor();
            return ColorHolder(GetObject(), TAG).TweenTo(m_TargetColor, m_Duration);
        case AnimationType::Fill: {
            const Ref<Image> image = RequireImage(GetObject(), TAG);
            m_InitialFloatParameter = image->FillAmount();
            return Tweens::Fill(image, m_Amplitude, m_Duration);
        }
        case AnimationType::Gradient:
            return CreateGradient();
    }
    // Each case above returns, so only a value outside the enum gets here.
    throw std::invalid_argument("[TweenLoop] Unknown animation type");
}

Tween TweenLoop::CreateTranslation() {
    Transform& transform = GetTransform();
    // A local axis is turned by the object's rotation first: at 90 degrees about Z, axis (1, 0, 0)
    // with amplitude 2 gives an offset of (0, 2, 0).
    const Vector3 offset =
        (m_SpaceType == SpaceType::Global ? m_Axis : transform.Rotation() * m_Axis) * m_Amplitude;
    // A rect is moved and later reset by its anchored position, any other transform by its world
    // position. `OnKill` makes the same choice, so the two must stay in step.
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
        m_InitialVector3Parameter = Vector3(rect->AnchoredPosition(), 0.0f);
        return Tweens::MoveAnchored3D(rect, m_InitialVector3Parameter + offset, m_Duration);
    }
    m_InitialVector3Parameter = transform.Position();
    return Tweens::Move(transform, m_InitialVector3Parameter + offset, m_Duration);
}

Tween TweenLoop::CreateGradient() {
    using TweenMotionExtensions::TweenGradient;
    const ColorHolder holder(GetObject(), TAG);
    m_InitialColorParameter = holder.Get();
    if (holder.graphic) return TweenGradient(holder.graphic, m_TargetGradient, m_Duration);
    if (holder.sprite) return TweenGradient(holder.sprite, m_TargetGradient, m_Duration);
    // An object with just a canvas group passes the `ColorHolder` constructor but ends here, as it
    // has only an alpha to drive.
    throw std::runtime_error("[TweenLoop] Could not find a gradient-applyable color property on object " +
                             GetObject().name);
}

void TweenLoop::OnKill() {
    // While the application quits, the object is left untouched.
    if (m_IsQuitting || !m_ResetValueOnKill) return;
    Transform& transform = GetTransform();
    // Goes by the type the loop was built with, so each case reads the field that its create
    // method filled. Colour and gradient share one.
    switch (m_ActiveType) {
        case AnimationType::Translate:
            if (const auto rect = GetComponent<RectTransform>())
                return rect->SetAnchoredPosition(m_InitialVector3Parameter);
            return transform.SetPosition(m_InitialVector3Parameter);
        case AnimationType::Rotate:
            if (m_SpaceType == SpaceType::Global) return transform.SetRotation(m_InitialQuaternionParameter);
            return transform.SetLocalRotation(m_InitialQuaternionParameter);
        case AnimationType::Scale:
            return transform.SetLocalScale(m_InitialVector3Parameter);
        case AnimationType::Color:
        case AnimationType::Gradient:
            return SetColor(m_InitialColorParameter);
        case AnimationType::Fill:
            return RequireImage(GetObject(), TAG)->SetFillAmount(m_InitialFloatParameter);
    }
}

Color TweenLoop::GetColor() const {
    return ColorHolder(GetObject(), TAG).Get();
}

void TweenLoop::SetColor(Color color) const {
    ColorHolder(GetObject(), TAG).Set(color);
}

}  // namespace Orvane::Animation::Tweening
