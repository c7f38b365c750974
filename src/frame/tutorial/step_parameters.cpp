/*
 * Registers the settings of a tutorial step by name, and turns two of them into what the tutorial
 * manager works with. The gesture becomes the hash of an animator trigger, and the step's index
 * becomes an event name read from the events asset. The manager compares that name with the one in
 * a launch or finish request.
 */
#include "frame/tutorial/step_parameters.h"

#include "engine/animation/animator.h"

namespace Orvane::Tutorial {

void StepParameters::MaskData::Reflect(Type<MaskData>& type) {
    type.Field("MaskTransform", &MaskData::MaskTransform);
    type.Field("SizeDeltaMultiplicator", &MaskData::SizeDeltaMultiplicator);
    type.Field("DelayBeforeActivation", &MaskData::DelayBeforeActivation);
    type.Field("ScaleCurve", &MaskData::ScaleCurve);
}

void StepParameters::HandData::Reflect(Type<HandData>& type) {
    type.Field("HandIndicator", &HandData::HandIndicator);
    type.Field("NewParent", &HandData::NewParent);
    type.Field("BaseRotation", &HandData::BaseRotation);
    type.Field("DelayBeforeActivation", &HandData::DelayBeforeActivation);
    type.Field("FlipVertical", &HandData::FlipVertical);
    type.Field("FlipHorizontal", &HandData::FlipHorizontal);
    type.Field("AnimationType", &HandData::AnimationType);
    type.Field("AnimationClip", &HandData::AnimationClip);
}

// The enumerator's own spelling is hashed, so renaming a gesture means renaming its trigger too.
// The range test relies on the order of the enumeration: `None` lies before `Click` and gives 0,
// which `SetHand` takes as no trigger.
int StepParameters::HandData::GetAnimatorParameterID() const {
    const bool isGesture = AnimationType >= AnimationType::Click && AnimationType <= AnimationType::Custom;
    return isGesture ? Animator::StringToHash(EnumName(AnimationType)) : 0;
}

void StepParameters::Reflect(Type<StepParameters>& type) {
    type.Field("m_TutorialEventsFile", &StepParameters::m_TutorialEventsFile);
    type.Field("m_StepIndex", &StepParameters::m_StepIndex);
    type.Field("m_KidnapElementTransform", &StepParameters::m_KidnapElementTransform);
    type.Field("m_MaskActive", &StepParameters::m_MaskActive);
    type.Field("m_HandActive", &StepParameters::m_HandActive);
    type.Field("m_KidnapElementActive", &StepParameters::m_KidnapElementActive);
    type.Field("m_Persistent", &StepParameters::m_Persistent);
    type.Field("m_LockControls", &StepParameters::m_LockControls);
    type.Field("m_LockUI", &StepParameters::m_LockUI);
    type.Field("m_MaskData", &StepParameters::m_MaskData);
    type.Field("m_HandData", &StepParameters::m_HandData);
}

// A missing file and an index outside it both give "None": with three events, 0 to 2 are names and
// 3 is not.
std::string StepParameters::EventName() const {
    return m_TutorialEventsFile ? m_TutorialEventsFile->GetEvent(m_StepIndex)
                                : TutorialEvents::ENUM_NONE_VALUE;
}

}  // namespace Orvane::Tutorial
