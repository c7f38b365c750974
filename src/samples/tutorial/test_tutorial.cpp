/*
 * Connects four buttons to the tutorial manager, so that a step can be launched and finished by
 * hand. A start button's click goes through StartStep, which remembers the step, and the finish
 * button's click passes that same step back to the manager. ShowButtons follows both, so that only
 * the moves that make sense next can be clicked.
 */
#include "samples/tutorial/test_tutorial.h"

#include "frame/tutorial/tutorial_manager.h"

namespace Orvane::Demos {

using Tutorial::TutorialManager;

void TestTutorial::Reflect(Type<TestTutorial>& type) {
    type.Field("m_StartStep1Button", &TestTutorial::m_StartStep1Button);
    type.Field("m_StartStep2Button", &TestTutorial::m_StartStep2Button);
    type.Field("m_StartStep3Button", &TestTutorial::m_StartStep3Button);
    type.Field("m_FinishButton", &TestTutorial::m_FinishButton);
    type.State("m_CurrentStep", &TestTutorial::m_CurrentStep);
}

void TestTutorial::Awake() {
    m_StartStep1Button->onClick.Add(this, [this] { StartStep(TutorialEvents::Step1); });
    m_StartStep2Button->onClick.Add(this, [this] { StartStep(TutorialEvents::Step2); });
    m_StartStep3Button->onClick.Add(this, [this] { StartStep(TutorialEvents::Step3); });
    m_FinishButton->onClick.Add(this, &TestTutorial::Finish);
}

void TestTutorial::Start() {
    TutorialManager::Instance()->Initialize();
}

void TestTutorial::StartStep(TutorialEvents step) {
    // Finish has no argument, so the step has to be kept here for it.
    m_CurrentStep = step;
    TutorialManager::Instance()->LaunchStep(step);
    ShowButtons(true);
}

void TestTutorial::Finish() {
    TutorialManager::Instance()->FinishStep(m_CurrentStep);
    ShowButtons(false);
}

// Start buttons and finish button are opposites: with a step on show only the finish button
// reacts, so a second step can't be launched over the first.
void TestTutorial::ShowButtons(bool stepIsShown) {
    for (const Ref<Button>& start : {m_StartStep1Button, m_StartStep2Button, m_StartStep3Button})
        start->SetInteractable(!stepIsShown);
    m_FinishButton->SetInteractable(stepIsShown);
}

}  // namespace Orvane::Demos
