#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/layout/layout_group.h"
#include "foundation/patterns/singleton_behaviour.h"
#include "frame/tutorial/step_parameters.h"

namespace Orvane::Tutorial {

/// Shows guided steps over the running game, one at a time: a mask with a clear zone, a pointing hand, and a
/// UI element lifted above both. The game names a step by a value of an enumeration of its own.
class TutorialManager : public Programming::Patterns::SingletonBehaviour<TutorialManager> {
public:
    static constexpr int ANIMATOR_PARAMETER_RESET_NAME = Animator::StringToHash("Reset");
    /// The clip of the hand's state machine that a step's own clip replaces.
    static constexpr const char* ANIMATOR_ANIMATION_CUSTOM_NAME = "A_TutorialHandCustom";

    static void Reflect(Type<TutorialManager>& type);

    /// Call it once, before any step is launched.
    void Initialize();

    template <class E>
    requires std::is_enum_v<E>
    void LaunchStep(E tutorialEvents) { LaunchNamed(EnumName(tutorialEvents)); }
    template <class E>
    requires std::is_enum_v<E>
    void FinishStep(E tutorialEvents) { FinishNamed(EnumName(tutorialEvents)); }

    /// Lifts it into the overlay two frames from now, once its layout has settled.
    void KidnapElement(const Ref<Transform>& t);
    void RestoreKidnappedElement();
    void HideMask();
    void HideHand();

    static inline ClassWide<Event<>> OnTutorialStarted, OnTutorialFinished;
    static inline ClassWide<Event<Ref<StepParameters>>> OnStepStarted, OnStepFinished;

    Ref<SceneObject> m_StepsContainer;
    Ref<SceneObject> m_Container;  ///< The overlay.
    Ref<SceneObject> m_Mask;
    Ref<SceneObject> m_ActiveZone;
    Ref<SceneObject> m_Hand;  ///< Holds the hand's body, and has its `Animator`.
    Ref<SceneObject> m_HandBody;
    Ref<SceneObject> m_HandBackground;  ///< Shown behind a lifted element.

private:
    void Update() override;

    void LaunchNamed(const std::string& name);
    void FinishNamed(const std::string& name);
    void ShowTutorial(const Ref<StepParameters>& step);
    void HideTutorial(Ref<StepParameters> step);
    void Validate(const Ref<StepParameters>& step);

    Routine ShowMask(StepParameters::MaskData mask);
    Routine ShowHand(StepParameters::HandData hand, Vector2 anchoredPosition);
    void SetHand(const StepParameters::HandData& pose, Vector2 anchoredPosition, int trigger, bool shown);
    Routine _KidnapElement(Ref<Transform> t);

    std::vector<Ref<StepParameters>> m_Steps;
    std::vector<Ref<StepParameters>> m_StepsValidated;
    Ref<StepParameters> m_CurrentStep;
    bool m_TutorialActive = false;

    Ref<Transform> m_KidnappedElement;
    Ref<Transform> m_KidnappedElementParent;
    Ref<LayoutGroup> m_KidnappedElementParentLayout;
    int m_KidnappedElementSiblingIndex = 0;

    RoutineHandle m_MaskRoutine;
    RoutineHandle m_HandRoutine;
    RoutineHandle kidnapRoutine;
    std::shared_ptr<ClipOverrides> m_HandAnimatorOverride;
};

}  // namespace Orvane::Tutorial
