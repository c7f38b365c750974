/*
 * Runs guided steps over the game, one at a time. A launch looks a step up by its event name,
 * checks its conditions, makes it current and shows it; a finish undoes the display, counts the
 * step as validated and clears the current one. The mask, the hand and the lifted element each run
 * in a routine of their own, whose handle is kept so that hiding can stop it halfway. `Initialize`
 * must come first, since it collects the steps and sets up the hand's clip table.
 */
#include "frame/tutorial/tutorial_manager.h"

#include <algorithm>

#include "engine/core/contains.h"
#include "engine/ui/event_system.h"
#include "foundation/extensions/transform_extensions.h"
#include "input/hub/control_manager.h"
#include "ui/tween/tween_lib.h"

namespace Orvane::Tutorial {
namespace {

constexpr float HAND_GLIDE_RATE = 10.0f;  ///< The share of the way that it covers, a second.

// Sets both locks each time, so passing false twice releases whatever the last step held. Without
// a current event system, only the controls are affected.
void LockInput(bool controls, bool ui) {
    Controls::ControlManager::Instance().SetLock(controls);
    if (const Ref<EventSystem> system = EventSystem::Current()) system->SetEnabled(!ui);
}

void WarnNotStarted(const std::string& name, const auto&... reason) {
    Debug::LogWarningCat("[TUTORIAL:LaunchStep] This step '", name, "' cannot be started", reason..., ".");
}

void WarnNotFinished(const std::string& name, const auto&... reason) {
    Debug::LogWarningCat("[TUTORIAL:FinishStep] This step '", name, "' cannot be finished", reason..., ".");
}

std::string BecauseInProgress(const StepParameters& step) {
    return " because you already have this step '" + step.EventName() + "' in progress";
}

}  // namespace

void TutorialManager::Reflect(Type<TutorialManager>& type) {
    type.Field("m_StepsContainer", &TutorialManager::m_StepsContainer);
    type.Field("m_Container", &TutorialManager::m_Container);
    type.Field("m_Mask", &TutorialManager::m_Mask);
    type.Field("m_ActiveZone", &TutorialManager::m_ActiveZone);
    type.Field("m_Hand", &TutorialManager::m_Hand);
    type.Field("m_HandBody", &TutorialManager::m_HandBody);
    type.Field("m_HandBackground", &TutorialManager::m_HandBackground);
    type.State("m_CurrentStep", &TutorialManager::m_CurrentStep);
    type.State("m_TutorialActive", &TutorialManager::m_TutorialActive);
    type.State("m_KidnappedElement", &TutorialManager::m_KidnappedElement);
    type.State("m_StepsValidatedCount",
               [](const TutorialManager& self) { return static_cast<int>(self.m_StepsValidated.size()); });
    type.Method("Initialize", &TutorialManager::Initialize);
    type.Method("KidnapElement", &TutorialManager::KidnapElement);
    type.Method("RestoreKidnappedElement", &TutorialManager::RestoreKidnappedElement);
    type.Method("HideMask", &TutorialManager::HideMask);
    type.Method("HideHand", &TutorialManager::HideHand);
}

// Steps whose condition already holds count as validated from the start. With 3 of 5 done the
// tutorial becomes active and announces itself; with 5 of 5, or with no steps at all, it stays
// inactive and raises nothing.
void TutorialManager::Initialize() {
    m_HandAnimatorOverride = std::make_shared<ClipOverrides>();
    // The manager keeps its own pointer to this table, so that `ShowTutorial` can put in a step's
    // clip later.
    m_Hand->GetComponent<Animator>()->overrides = m_HandAnimatorOverride;

    m_Steps = m_StepsContainer->GetComponentsInChildren<StepParameters>();
    m_StepsValidated.clear();
    for (const Ref<StepParameters>& step : m_Steps) {
        if (step->ConditionToValidate()) m_StepsValidated.push_back(step);
    }
    m_TutorialActive = m_StepsValidated.size() < m_Steps.size();
    if (m_TutorialActive) OnTutorialStarted->Raise();
}

void TutorialManager::Update() {
    if (!m_CurrentStep || !m_CurrentStep->HandActive()) return;
    Transform& body = m_HandBody->GetTransform();
    const Vector3 target = m_CurrentStep->SHandData().HandIndicator->Position();
    // Covers a share of the remaining way, so the hand slows as it nears its target. At 0.02
    // seconds a frame the share is 0.2: a gap of 100 shrinks to 80, then to 64.
    body.SetPosition(Lerp(body.Position(), target, Time::Delta() * HAND_GLIDE_RATE));
}

void TutorialManager::LaunchNamed(const std::string& name) {
    if (m_CurrentStep) return WarnNotStarted(name, BecauseInProgress(*m_CurrentStep));

    const auto found = std::ranges::find_if(
        m_Steps, [&](const Ref<StepParameters>& step) { return step && step->EventName() == name; });
    if (found == m_Steps.end()) return WarnNotStarted(name, " because it does not exist");

    const Ref<StepParameters> step = *found;
    // The condition is asked afresh, and `m_StepsValidated` is not consulted. A step that was
    // finished while its condition is still false can therefore be launched again.
    if (step->ConditionToValidate() && !step->Persistent())
        return WarnNotStarted(name, " because it has already been validated and/or it is persistent");
    if (!step->ConditionToLaunch()) return WarnNotStarted(name);

    // Must be set before the step is shown, because `ShowTutorial` compares against it once the
    // listeners have run.
    m_CurrentStep = step;
    ShowTutorial(step);
}

// Only the step in progress can be finished, and only by its own name; any other request logs a
// warning and changes nothing.
void TutorialManager::FinishNamed(const std::string& name) {
    if (!m_CurrentStep) return WarnNotFinished(name, " because you have not started a step");
    if (m_CurrentStep->EventName() != name) return WarnNotFinished(name, BecauseInProgress(*m_CurrentStep));
    HideTutorial(m_CurrentStep);
}

void TutorialManager::ShowTutorial(const Ref<StepParameters>& step) {
    LockInput(step->LockControls(), step->LockUI());
    m_Container->SetActive(true);
    OnStepStarted->Raise(step);
    // Going on would start routines and lift an element for a step that has already been cleaned
    // up.
    if (m_CurrentStep != step) return;  // A listener has finished it.

    // A routine left from an earlier launch would move the same mask and hand as the new one.
    m_MaskRoutine.Stop();
    m_HandRoutine.Stop();
    if (step->MaskActive()) m_MaskRoutine = StartRoutine(ShowMask(step->SMaskData()));
    if (step->HandActive()) {
        const StepParameters::HandData hand = step->SHandData();
        // The table is written before the hand's routine starts, so the clip is in place when the
        // trigger fires. Other gestures leave the entry alone.
        if (hand.AnimationType == AnimationType::Custom)
            (*m_HandAnimatorOverride)[ANIMATOR_ANIMATION_CUSTOM_NAME] = hand.AnimationClip;
        m_HandRoutine = StartRoutine(ShowHand(hand, hand.HandIndicator->AnchoredPosition()));
    }
    if (step->KidnapElementActive()) KidnapElement(step->KidnapElementTransform());
}

// Takes the step by value, because the caller passes `m_CurrentStep` itself, which is cleared at
// the end. Until then the step still counts as in progress, so a listener of `OnStepFinished` or
// `OnTutorialFinished` that launches another step is refused.
void TutorialManager::HideTutorial(Ref<StepParameters> step) {
    LockInput(false, false);
    m_Container->SetActive(false);
    if (step->MaskActive()) HideMask();
    if (step->HandActive()) HideHand();
    OnStepFinished->Raise(step);
    if (step->KidnapElementActive()) RestoreKidnappedElement();
    Validate(step);
    m_CurrentStep = nullptr;
}

// Counts a step once, however often it is finished, so a repeated persistent step cannot complete
// the tutorial early. With 5 steps, the fifth distinct one raises the event, and the cleared flag
// then keeps it from being raised again.
void TutorialManager::Validate(const Ref<StepParameters>& step) {
    if (!m_TutorialActive || Contains(m_StepsValidated, step)) return;
    m_StepsValidated.push_back(step);
    if (m_StepsValidated.size() < m_Steps.size()) return;
    OnTutorialFinished->Raise();
    m_TutorialActive = false;
}

// The settings come by value because the routine outlives the call that started it.
Routine TutorialManager::ShowMask(StepParameters::MaskData mask) {
    // The default curve starts at a scale of 20 and eases to 1 at 0.8 seconds.
    const AnimationCurve curve = mask.ScaleCurve.value_or(AnimationCurve::EaseInOut(0.0f, 20.0f, 0.8f, 1.0f));
    const Ref<RectTransform> zone = m_ActiveZone->GetRect();
    TransformExtensions::CopyFrom(*zone, *mask.MaskTransform);
    zone->SetAnchoredPosition(mask.MaskTransform->AnchoredPosition());
    // Multiplies the size just copied from the target, so the copy has to come first: 200 wide
    // with a factor of 1.5 gives 300.
    zone->SetSizeDelta(zone->SizeDelta() * mask.SizeDeltaMultiplicator);
    // The opening scale is set while the mask is still hidden, so it does not first appear at the
    // copied scale.
    zone->SetLocalScale(Vector3(curve.Evaluate(0.0f)));

    co_await Seconds(mask.DelayBeforeActivation);
    m_Mask->SetActive(true);
    co_await Animation::TweenLib::Scale(zone, Vector3(1.0f), curve);
}

// Hides the whole overlay along with the mask. Stopping the routine first keeps a pending delay
// from showing the mask again.
void TutorialManager::HideMask() {
    m_MaskRoutine.Stop();
    m_Container->SetActive(false);
    m_Mask->SetActive(false);
}

Routine TutorialManager::ShowHand(StepParameters::HandData hand, Vector2 anchoredPosition) {
    co_await Seconds(hand.DelayBeforeActivation);
    SetHand(hand, anchoredPosition, hand.GetAnimatorParameterID(), true);
}

// An empty pose brings the body back under `m_Hand`, unturned and unflipped, so it does not stay
// beneath a step's own parent. Stopping the routine first keeps a delayed hand from appearing
// afterwards.
void TutorialManager::HideHand() {
    m_HandRoutine.Stop();
    SetHand({}, {}, ANIMATOR_PARAMETER_RESET_NAME, false);
}

void TutorialManager::SetHand(const StepParameters::HandData& pose, Vector2 anchoredPosition, int trigger,
                              bool shown) {
    RectTransform& body = m_HandBody->GetRect();
    // The parent is changed before the position is set, because an anchored position is relative
    // to the parent.
    body.SetParent(pose.NewParent ? pose.NewParent : m_Hand->GetTransform());
    body.SetAsLastSibling();
    // Keeps the x and y angles and replaces only z, the turn within the screen plane.
    body.SetLocalEulerAngles({Vector2(body.LocalEulerAngles()), pose.BaseRotation});
    body.SetLocalScale({pose.FlipVertical ? -1.0f : 1.0f, pose.FlipHorizontal ? -1.0f : 1.0f, 1.0f});
    body.SetAnchoredPosition(anchoredPosition);
    if (trigger != 0) m_Hand->GetComponent<Animator>()->SetTrigger(trigger);
    m_HandBody->SetActive(shown);
}

void TutorialManager::KidnapElement(const Ref<Transform>& t) {
    // A request made while another lift is still waiting is dropped, not queued.
    if (!kidnapRoutine.IsRunning()) kidnapRoutine = StartRoutine(_KidnapElement(t));
}

Routine TutorialManager::_KidnapElement(Ref<Transform> t) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // A second lift would overwrite the parent and index needed to put the first element back.
    if (m_KidnappedElement) co_return;

    m_KidnappedElementParent = t->Parent();
    m_KidnappedElementSiblingIndex = t->SiblingIndex();
    m_KidnappedElementParentLayout = m_KidnappedElementParent->GetComponent<LayoutGroup>();
    // With its layout switched off, the old parent does not close the gap that the element leaves.
    if (m_KidnappedElementParentLayout) m_KidnappedElementParentLayout->SetEnabled(false);

    m_HandBackground->SetActive(true);
    t->SetParent(m_Container->GetTransform());
    t->SetAsLastSibling();
    m_KidnappedElement = t;
}

void TutorialManager::RestoreKidnappedElement() {
    // A lift that came after its step had ended would strand the element in the hidden overlay.
    kidnapRoutine.Stop();

    m_HandBackground->SetActive(false);
    // Emptying the member as it is read makes a second call harmless and allows the next lift.
    if (const Ref<Transform> element = std::exchange(m_KidnappedElement, nullptr)) {
        element->SetParent(m_KidnappedElementParent);
        // The index counts among the parent's children, so it can be set only after the element is
        // back under that parent.
        element->SetSiblingIndex(m_KidnappedElementSiblingIndex);
    }
    // The layout comes back on last, when it again has the full set of children to arrange.
    if (const Ref<LayoutGroup> layout = std::exchange(m_KidnappedElementParentLayout, nullptr))
        layout->SetEnabled(true);
}

}  // namespace Orvane::Tutorial
