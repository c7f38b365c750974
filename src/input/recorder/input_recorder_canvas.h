#pragma once

#include <set>
#include <string>
#include <vector>

#include "input/recorder/input_recorder_controller.h"

namespace Engine {
class Button;
class Canvas;
class InputField;
class Label;
class Toggle;
}  // namespace Engine

namespace Orvane::Controls {

/// The developer's panel that records, plays and deletes input sequences. It opens when the four corners of
/// the screen are pressed in quick succession, as long as something polls the hub.
class InputRecorderCanvas final : public Component, public IControllable {
public:
    /// Bottom left, bottom right, top left, top right.
    enum class KonamiCode { BL, BR, TL, TR };

    static constexpr const char* SEQUENCE_FILTER_NONE = "global";
    static constexpr const char* SEQUENCE_NAME_NONE = "noname";
    static constexpr const char* TEMPLATE_RESOURCE_NAME = "InputRecorderCanvas";

    static void Reflect(Type<InputRecorderCanvas>& type);

    /// Puts the panel into the scene, still closed.
    static void ShowCanvas();
    /// The word that new sequences are filed under and that narrows the list; empty for none.
    static const std::string& SequenceFilter() { return sequenceFilter.Get(); }
    static void SetSequenceFilter(std::string filter);

    void ShowRecordingPanel();
    void HideRecordingPanel();

    /// Lists the stored sequences again and selects the last.
    void RefreshSequences();
    void NextSequence() { StepSelection(1); }
    void PreviousSequence() { StepSelection(-1); }
    std::string GetNewSequenceID() const;

    // A start that is refused changes nothing.
    void StartRecording();
    void StartPlayback();
    void StopRecording();
    void StopPlayback();
    void Stop();

    void NotifyInputPressed(int inputId, Vector2 position, float timeStamp) override;
    void ValidateKonamiInput(KonamiCode corner, float timestamp);

    Ref<Button> m_CloseButton, m_StopButton, m_StartPlaybackButton, m_DeleteControlSequenceButton;
    Ref<Button> m_NextSequenceButton, m_PreviousSequenceButton;
    Ref<Button> m_StartRecordingButton, m_RecordGOButton, m_RecordCancelButton;
    Ref<Label> m_ActiveSequenceText, m_CurrentTimeText, m_ActiveSequenceDurationText, m_ActiveFilterText;
    Ref<RectTransform> m_ClockFill;  ///< Its width within its parent shows the progress.
    Ref<Toggle> m_AutoHideToggle;
    Ref<SceneObject> m_RecordNamePicker;
    Ref<InputField> m_InputFieldIdValue;

private:
    void Awake() override;
    void Update() override;

    void OnCloseButtonClicked() { HideRecordingPanel(); }
    void OnStartRecordingButtonClicked() { m_RecordNamePicker->SetActive(true); }
    void OnRecordGoButtonClicked();
    void OnRecordCancelButtonClicked() { m_RecordNamePicker->SetActive(false); }
    void OnStartPlaybackButtonClicked() { StartPlayback(); }
    void OnDeleteControlSequenceButtonClicked();
    void RecordedInputPlaybackController_OnPlaybackUpdate(float elapsed);
    void RecordedInputPlaybackController_OnPlaybackEnd();

    int SequenceCount() const { return static_cast<int>(m_AllSequences.size()); }
    void StepSelection(int step);
    void RefreshActiveSequence();
    void ShowRunning();
    void ToggleButtonVisibility(bool playOrRecordInProgress);
    void FillClock(float share);

    static inline ClassWide<Ref<InputRecorderCanvas>> instance;
    static inline ClassWide<std::string> sequenceFilter;

    InputRecorderController m_ControllableRecorder;
    Ref<Canvas> m_Canvas;
    bool m_RecordInProgress = false;
    bool m_PlaybackInProgress = false;
    std::vector<std::string> m_AllSequences;
    int m_ActiveSequenceID = -1;  ///< An index into the list; -1 for none.
    float m_CurrentSequenceDuration = 0.0f;
    double m_StartRecordingTimestamp = 0.0;
    std::set<KonamiCode> m_KonamiCode;  ///< The corners pressed so far.
    float m_LastKonamiCodeTimestamp = 0.0f;
};

}  // namespace Orvane::Controls
