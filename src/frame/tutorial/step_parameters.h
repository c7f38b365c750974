#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/rect_transform.h"
#include "frame/tutorial/tutorial_events.h"

namespace Orvane::Tutorial {

/// The hand's gestures. Each but `None` names a trigger of its state machine.
enum class AnimationType { None, Click, DoubleClick, Drag, Swipe, Move, Custom };

/// One step of a tutorial: what it shows and locks, and when it is due.
class StepParameters : public Component {
public:
    struct MaskData {
        static void Reflect(Type<MaskData>& type);

        Ref<RectTransform> MaskTransform;  ///< The active zone copies it.
        float SizeDeltaMultiplicator = 1.0f;
        float DelayBeforeActivation = 0.0f;
        std::optional<AnimationCurve> ScaleCurve;  ///< None closes the zone in from far outside.
    };

    struct HandData {
        static void Reflect(Type<HandData>& type);

        /// The hash of the gesture's trigger; 0 when there is none.
        int GetAnimatorParameterID() const;

        Ref<RectTransform> HandIndicator;  ///< Where the hand points. It follows this if it moves.
        Ref<Transform> NewParent;          ///< None for the hand's own holder.
        float BaseRotation = 0.0f;         ///< Degrees.
        float DelayBeforeActivation = 0.0f;
        bool FlipVertical = false;    ///< About the vertical axis, which mirrors x.
        bool FlipHorizontal = false;  ///< About the horizontal axis, which mirrors y.
        Tutorial::AnimationType AnimationType = AnimationType::None;
        std::shared_ptr<Engine::AnimationClip> AnimationClip;  ///< For `Custom`.
    };

    static void Reflect(Type<StepParameters>& type);

    /// Whether the step counts as done.
    virtual bool ConditionToValidate() = 0;
    /// Whether it may be shown now.
    virtual bool ConditionToLaunch() = 0;

    std::string EventName() const;

    const std::shared_ptr<TutorialEvents>& TutorialEventsFile() const { return m_TutorialEventsFile; }
    void SetTutorialEventsFile(std::shared_ptr<TutorialEvents> file) {
        m_TutorialEventsFile = std::move(file);
    }
    int StepIndex() const { return m_StepIndex; }
    void SetStepIndex(int index) { m_StepIndex = index; }
    bool MaskActive() const { return m_MaskActive; }
    void SetMaskActive(bool value) { m_MaskActive = value; }
    bool HandActive() const { return m_HandActive; }
    void SetHandActive(bool value) { m_HandActive = value; }
    bool KidnapElementActive() const { return m_KidnapElementActive; }
    void SetKidnapElementActive(bool value) { m_KidnapElementActive = value; }
    /// Whether it can be launched even when it counts as done.
    bool Persistent() const { return m_Persistent; }
    void SetPersistent(bool value) { m_Persistent = value; }
    bool LockControls() const { return m_LockControls; }
    void SetLockControls(bool value) { m_LockControls = value; }
    bool LockUI() const { return m_LockUI; }
    void SetLockUI(bool value) { m_LockUI = value; }

    /// The element that is lifted above the overlay.
    Ref<Transform> KidnapElementTransform() const { return m_KidnapElementTransform; }
    MaskData SMaskData() const { return m_MaskData; }
    HandData SHandData() const { return m_HandData; }

private:
    std::shared_ptr<TutorialEvents> m_TutorialEventsFile;
    int m_StepIndex = 0;
    Ref<Transform> m_KidnapElementTransform;
    bool m_MaskActive = false;
    bool m_HandActive = false;
    bool m_KidnapElementActive = false;
    bool m_Persistent = false;
    bool m_LockControls = false;
    bool m_LockUI = false;
    MaskData m_MaskData;
    HandData m_HandData;
};

}  // namespace Orvane::Tutorial
