/*
 * Runs the panel that records, selects, plays and deletes input sequences. Buttons and playback
 * events drive it, the recorder does the work, and the panel keeps its list, its selected index
 * and its two progress flags in step with the recorder's answers. A change of list or selection
 * ends in a refresh that loads the selected sequence, so that playing and deleting act on the one
 * shown. The panel also listens to the hub, where presses in the screen's corners bring it back
 * after it has been hidden.
 */
#include "input/recorder/input_recorder_canvas.h"

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/text/time_extensions.h"
#include "input/hub/control_manager.h"
#include "input/recorder/recorded_input_playback_controller.h"

namespace Orvane::Controls {
namespace {

using Self = InputRecorderCanvas;

constexpr float CORNER_SHARE = 0.2f;     ///< Of the screen's width and height.
constexpr float CORNER_PATIENCE = 1.5f;  ///< Seconds from one corner to the next.
constexpr std::size_t CORNER_COUNT = 4;

// Expects both axes to run from 0 to 1, and finds a corner only where both lie in an outer fifth.
// (0.1, 0.9) is the top left, while (0.5, 0.1) is none because its x is in the middle.
std::optional<Self::KonamiCode> CornerAt(Vector2 viewport) {
    using enum Self::KonamiCode;
    const bool isLeft = viewport.x < CORNER_SHARE;
    if (!isLeft && viewport.x <= 1.0f - CORNER_SHARE) return std::nullopt;
    if (viewport.y < CORNER_SHARE) return isLeft ? BL : BR;
    if (viewport.y > 1.0f - CORNER_SHARE) return isLeft ? TL : TR;
    return std::nullopt;
}

void ShowSeconds(Label& label, int seconds) {
    label.SetText(TimeExtensions::ToCountdownString(seconds, false));
}

}  // namespace

void InputRecorderCanvas::Reflect(Type<InputRecorderCanvas>& type) {
    type.Field("m_CloseButton", &Self::m_CloseButton);
    type.Field("m_StartRecordingButton", &Self::m_StartRecordingButton);
    type.Field("m_StartPlaybackButton", &Self::m_StartPlaybackButton);
    type.Field("m_DeleteControlSequenceButton", &Self::m_DeleteControlSequenceButton);
    type.Field("m_NextSequenceButton", &Self::m_NextSequenceButton);
    type.Field("m_PreviousSequenceButton", &Self::m_PreviousSequenceButton);
    type.Field("m_StopButton", &Self::m_StopButton);
    type.Field("m_RecordGOButton", &Self::m_RecordGOButton);
    type.Field("m_RecordCancelButton", &Self::m_RecordCancelButton);
    type.Field("m_ActiveSequenceText", &Self::m_ActiveSequenceText);
    type.Field("m_CurrentTimeText", &Self::m_CurrentTimeText);
    type.Field("m_ActiveSequenceDurationText", &Self::m_ActiveSequenceDurationText);
    type.Field("m_ActiveFilterText", &Self::m_ActiveFilterText);
    type.Field("m_ClockFill", &Self::m_ClockFill);
    type.Field("m_AutoHideToggle", &Self::m_AutoHideToggle);
    type.Field("m_RecordNamePicker", &Self::m_RecordNamePicker);
    type.Field("m_InputFieldIdValue", &Self::m_InputFieldIdValue);
    type.State("m_RecordInProgress", &Self::m_RecordInProgress);
    type.State("m_PlaybackInProgress", &Self::m_PlaybackInProgress);
    type.State("m_AllSequences", &Self::m_AllSequences);
    type.Method("ShowRecordingPanel", &Self::ShowRecordingPanel);
    type.Method("HideRecordingPanel", &Self::HideRecordingPanel);
    type.StaticMethod("ShowCanvas", &ShowCanvas);
}

void InputRecorderCanvas::ShowCanvas() {
    if (instance) return instance->GetObject().SetActive(true);
    Instantiate(Resources::LoadTemplate(TEMPLATE_RESOURCE_NAME));
}

void InputRecorderCanvas::SetSequenceFilter(std::string filter) {
    // The filter is stored even without a panel, and the refresh in `Awake` applies it later.
    sequenceFilter = std::move(filter);
    if (instance) instance->RefreshSequences();
}

void InputRecorderCanvas::ShowRecordingPanel() {
    m_Canvas->SetEnabled(true);
}

void InputRecorderCanvas::HideRecordingPanel() {
    // Only the canvas is turned off. The object stays active, so that a recording's clock keeps
    // running and the corner presses can show the panel again.
    m_Canvas->SetEnabled(false);
}

void InputRecorderCanvas::RefreshSequences() {
    m_ActiveFilterText->SetText(SequenceFilter().empty() ? "No active filter"
                                                         : "Filter: " + SequenceFilter());
    m_AllSequences = InputRecorderController::ListAllSequences(SequenceFilter());
    // Selects the last sequence listed. An empty list gives -1, which stands for no selection
    // throughout this class.
    m_ActiveSequenceID = SequenceCount() - 1;
    RefreshActiveSequence();
}

// Joins filter, typed name and current time with underscores, with fallbacks for an empty filter
// or name. Filter "Boss" and name "run 1" give "Boss_run1_" and then the time to the second, which
// tells recordings of the same name apart.
std::string InputRecorderCanvas::GetNewSequenceID() const {
    const std::string name = ReplaceAll(m_InputFieldIdValue->Text(), " ", "");
    return (SequenceFilter().empty() ? SEQUENCE_FILTER_NONE : SequenceFilter()) + "_" +
           (name.empty() ? SEQUENCE_NAME_NONE : name) + "_" + DateTime::Now().Format("yyMMdd-HHmmss");
}

void InputRecorderCanvas::StartRecording() {
    const std::string id = GetNewSequenceID();
    // The panel changes only after the recorder has agreed to start, so a refusal leaves the
    // current selection on display.
    if (!m_ControllableRecorder.StartRecording(id)) return;
    m_RecordInProgress = true;
    m_StartRecordingTimestamp = Time::Now();
    m_ActiveSequenceText->SetText(id);
    // The length of a recording is not known in advance, so the bar is simply full, and red.
    FillClock(1.0f);
    m_ClockFill->GetComponent<Graphic>()->color = Colors::RED;
    ShowRunning();
}

void InputRecorderCanvas::StartPlayback() {
    if (m_ActiveSequenceID < 0 || !m_ControllableRecorder.StartPlayback()) return;
    m_PlaybackInProgress = true;
    ShowRunning();
}

void InputRecorderCanvas::StopRecording() {
    // Only a successful stop adds a sequence, which then becomes the selection. Otherwise the
    // earlier selection is loaded again.
    if (m_ControllableRecorder.StopRecording()) {
        m_AllSequences.push_back(m_ControllableRecorder.ActiveSequenceID());
        m_ActiveSequenceID = SequenceCount() - 1;
    }
    // Must come before the refresh, which does nothing while a recording is in progress and would
    // leave the recording's texts and full bar in place.
    m_RecordInProgress = false;
    m_ClockFill->GetComponent<Graphic>()->color = Colors::WHITE;
    RefreshActiveSequence();
    ToggleButtonVisibility(false);
}

void InputRecorderCanvas::StopPlayback() {
    m_ControllableRecorder.StopPlayback();
    m_PlaybackInProgress = false;
    RefreshActiveSequence();
    // If a recording is running as well, the stop button has to stay and the others have to remain
    // hidden.
    ToggleButtonVisibility(m_RecordInProgress);
}

void InputRecorderCanvas::Stop() {
    if (m_RecordInProgress) {
        StopRecording();
    } else if (m_PlaybackInProgress) {
        StopPlayback();
    }
}

void InputRecorderCanvas::NotifyInputPressed(int, Vector2 position, float timeStamp) {
    // Corners count together only while each follows the last within the limit. After one at 10.0
    // s, a press at 11.6 s starts a new set, while a press elsewhere within the limit neither adds
    // to the set nor clears it.
    if (timeStamp - m_LastKonamiCodeTimestamp > CORNER_PATIENCE) m_KonamiCode.clear();
    if (const auto corner = CornerAt(ControlManager::ScreenToViewportPoint(position))) {
        ValidateKonamiInput(*corner, timeStamp);
    }
}

void InputRecorderCanvas::ValidateKonamiInput(KonamiCode corner, float timestamp) {
    // The corners may be pressed in any order, since only the number gathered is compared. Each
    // one also restarts the time allowed for the next.
    m_KonamiCode.insert(corner);
    m_LastKonamiCodeTimestamp = timestamp;
    if (m_KonamiCode.size() < CORNER_COUNT) return;
    ShowRecordingPanel();
    m_KonamiCode.clear();
}

void InputRecorderCanvas::Awake() {
    instance = this;
    m_Canvas = GetComponent<Canvas>();
    ControlManager::Instance().AddControllable(this);

    using Playback = RecordedInputPlaybackController;
    // These events belong to the class and not to one playback, so the panel follows a playback
    // whoever started it.
    Playback::OnPlaybackUpdate->Add(this, &Self::RecordedInputPlaybackController_OnPlaybackUpdate);
    Playback::OnPlaybackEnd->Add(this, &Self::RecordedInputPlaybackController_OnPlaybackEnd);

    m_CloseButton->onClick.Add(this, &Self::OnCloseButtonClicked);
    m_StartRecordingButton->onClick.Add(this, &Self::OnStartRecordingButtonClicked);
    m_StartPlaybackButton->onClick.Add(this, &Self::OnStartPlaybackButtonClicked);
    m_DeleteControlSequenceButton->onClick.Add(this, &Self::OnDeleteControlSequenceButtonClicked);
    m_NextSequenceButton->onClick.Add(this, &Self::NextSequence);
    m_PreviousSequenceButton->onClick.Add(this, &Self::PreviousSequence);
    m_StopButton->onClick.Add(this, &Self::Stop);
    m_RecordGOButton->onClick.Add(this, &Self::OnRecordGoButtonClicked);
    m_RecordCancelButton->onClick.Add(this, &Self::OnRecordCancelButtonClicked);

    // Comes last because it writes to the labels and loads a sequence, which leaves the panel
    // ready to play.
    RefreshSequences();
}

void InputRecorderCanvas::Update() {
    // During a playback the clock is moved by the playback's own event instead.
    if (!m_RecordInProgress) return;
    const int seconds = FloorToInt(Time::Now() - m_StartRecordingTimestamp);
    ShowSeconds(*m_CurrentTimeText, seconds);
    ShowSeconds(*m_ActiveSequenceDurationText, seconds);
}

void InputRecorderCanvas::OnRecordGoButtonClicked() {
    m_RecordNamePicker->SetActive(false);
    StartRecording();
}

void InputRecorderCanvas::OnDeleteControlSequenceButtonClicked() {
    // The recorder deletes first, and the list follows only if that worked, so the two do not
    // drift apart.
    if (m_AllSequences.empty() || !m_ControllableRecorder.DeleteActiveSequence()) return;
    m_AllSequences.erase(m_AllSequences.begin() + m_ActiveSequenceID);
    // The next sequence slides into the freed index. Deleting the last of three turns index 2 into
    // 1, and deleting the only one gives -1, no selection.
    m_ActiveSequenceID = std::min(m_ActiveSequenceID, SequenceCount() - 1);
    RefreshActiveSequence();
}

void InputRecorderCanvas::RecordedInputPlaybackController_OnPlaybackUpdate(float elapsed) {
    ShowSeconds(*m_CurrentTimeText, FloorToInt(elapsed));
    // The bar shows the share played: 3 seconds of 12 fill a quarter.
    FillClock(InverseLerp(0.0f, m_CurrentSequenceDuration, elapsed));
}

void InputRecorderCanvas::RecordedInputPlaybackController_OnPlaybackEnd() {
    StopPlayback();
    // Auto-hide may have hidden the panel when the playback began.
    ShowRecordingPanel();
}

void InputRecorderCanvas::StepSelection(int step) {
    const int count = SequenceCount();
    // Adding the count keeps a step back from going negative: from index 0 of 5, a step of -1
    // gives 4. The test for an empty list avoids a remainder by zero.
    m_ActiveSequenceID = count == 0 ? -1 : (m_ActiveSequenceID + step + count) % count;
    RefreshActiveSequence();
}

void InputRecorderCanvas::RefreshActiveSequence() {
    // Loading would replace what has been recorded so far, and the stop would then save over that file.
    if (m_RecordInProgress) return;
    const bool hasSelection = m_ActiveSequenceID >= 0;
    const std::string label = hasSelection ? m_AllSequences[m_ActiveSequenceID] : "No active sequence";
    // Loading also makes this the sequence that the recorder plays or deletes, and returns its
    // length in seconds.
    m_CurrentSequenceDuration = hasSelection ? m_ControllableRecorder.LoadSequence(label) : 0.0f;
    m_ActiveSequenceText->SetText(label);
    // The length is rounded up and the elapsed time down, so 12.3 seconds are shown as 13 while
    // the clock starts from 0.
    ShowSeconds(*m_ActiveSequenceDurationText, CeilToInt(m_CurrentSequenceDuration));
    ShowSeconds(*m_CurrentTimeText, 0);
    FillClock(0.0f);
}

void InputRecorderCanvas::ShowRunning() {
    ToggleButtonVisibility(true);
    // The stop button disappears with the panel, and the corner presses are the way back to it.
    if (m_AutoHideToggle->IsOn()) HideRecordingPanel();
}

void InputRecorderCanvas::ToggleButtonVisibility(bool playOrRecordInProgress) {
    m_StopButton->GetObject().SetActive(playOrRecordInProgress);
    for (const Ref<Button>& button : {m_StartPlaybackButton, m_PreviousSequenceButton, m_NextSequenceButton,
                                      m_DeleteControlSequenceButton, m_StartRecordingButton}) {
        button->GetObject().SetActive(!playOrRecordInProgress);
    }
}

void InputRecorderCanvas::FillClock(float share) {
    // The fill is sized against its parent: a share of 0.25 in a parent 200 wide gives 50. The
    // height is kept.
    m_ClockFill->SetSize({m_ClockFill->Parent()->GetRect().Size().x * share, m_ClockFill->Size().y});
}

}  // namespace Orvane::Controls
