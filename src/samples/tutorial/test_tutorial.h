/*
 * Declares a tutorial test component, the steps it can ask for and the rules of those steps. The
 * steps share one base class that answers both of the conditions with constants.
 */
#pragma once

#include "engine/ui/button.h"
#include "frame/tutorial/step_parameters.h"

namespace Orvane::Demos {

enum class TutorialEvents { None, Step1, Step2, Step3 };

/// A step that can always be shown again.
class RepeatableStep : public Tutorial::StepParameters {
public:
    // Never validated by a condition, so the step waits for an explicit finish.
    bool ConditionToValidate() override { return false; }
    bool ConditionToLaunch() override { return true; }
};

class Step1 : public RepeatableStep {};
class Step2 : public RepeatableStep {};
class Step3 : public RepeatableStep {};

/// Launches and finishes three tutorial steps from buttons.
class TestTutorial : public Component {
public:
    static void Reflect(Type<TestTutorial>& type);

    Ref<Button> m_StartStep1Button;
    Ref<Button> m_StartStep2Button;
    Ref<Button> m_StartStep3Button;
    Ref<Button> m_FinishButton;

private:
    void Awake() override;
    void Start() override;

    void StartStep(TutorialEvents step);
    void Finish();
    void ShowButtons(bool stepIsShown);

    // Set at each launch and not reset by Finish, so it holds the last step launched.
    TutorialEvents m_CurrentStep = TutorialEvents::None;
};

}  // namespace Orvane::Demos
