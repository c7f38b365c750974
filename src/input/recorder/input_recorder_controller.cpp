/*
 * Captures pointer events from the hub into a sequence in memory, stores it as semicolon-separated
 * text in the user folder, and hands it to the playback. StartRecording registers with the hub,
 * the Notify methods pass events to Record, which stamps them, and StopRecording unregisters and
 * writes the file. Loading fills the same m_RecordedSession as a recording does, so StartPlayback
 * plays whichever came last. Reading, writing and deleting go through Attempt, which turns an
 * exception into a logged error and a false result.
 */
#include "input/recorder/input_recorder_controller.h"

#include <algorithm>

#include "engine/core/culture.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/ui/event_system.h"
#include "foundation/debug.h"
#include "foundation/io/csv_parser.h"
#include "input/hub/control_manager.h"
#include "input/recorder/input_recorder_canvas.h"
#include "input/recorder/recorded_input_playback_controller.h"

namespace Orvane::Controls {
namespace {

using namespace Programming::IO;

constexpr char NAME_SEPARATOR = '_';
/// Bytes. With the prefix and the extensions, it stays within the 255 that a file name may have.
constexpr std::size_t MAX_ID_LENGTH = 200;

/// Tells whether `action` got through, and logs why if it did not.
bool Attempt(std::string_view verb, const std::string& id, FunctionRef<void(const Path&)> action) {
    // Until the path is known, the log names the bare id, because building the path may itself
    // throw.
    std::string subject = id;
    try {
        const Path file = InputRecorderController::GetCSVFilePathFromID(id);
        subject = file.string();
        action(file);
        return true;
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("[Input Recorder] Cannot {0} \"{1}\": {2}", verb, subject, error.what());
        return false;
    }
}

// Reads the columns in the order in which Serialize writes them, so the two must change together.
// An event number outside the enum throws, since the cast further down would accept it.
InputData ParseLine(const CSVFile& table, int line) {
    const auto number = [&](int column) { return table.Item(line, column).FloatValue(); };
    const int event = table.Item(line, 4).IntValue();
    if (event < 0 || event > static_cast<int>(InputEvent::Released)) {
        throw std::out_of_range(FormatText("Line {0} has an unknown event", line + 1));
    }
    return {.Timestamp = number(0),
            .Id = table.Item(line, 1).IntValue(),
            .Position = {number(2), number(3)},
            .InputEvent = static_cast<InputEvent>(event),
            .Delta = {number(5), number(6)},
            .OnUI = table.Item(line, 7).BoolValue()};
}

InputSequence ReadSequence(const Path& file) {
    InputSequence sequence;
    if (const std::optional<CSVFile> table = CSVParser::ParseCSVFile(file)) {
        for (int line = 0; line < table->LineCount(); ++line) sequence.push_back(ParseLine(*table, line));
    }
    return sequence;
}

bool IsPanelSelected() {
    const Ref<EventSystem> system = EventSystem::Current();
    return system && system->Selected() && system->Selected()->GetComponentInParent<InputRecorderCanvas>();
}

}  // namespace

bool InputRecorderController::StartRecording(const std::string& id) {
    // The empty action makes Attempt check just the id, so a bad one is refused now and not when
    // the finished recording is to be saved.
    if (m_RecordInProgress || !Attempt("record", id, [](const Path&) {})) return false;
    m_RecordedSession.emplace();
    m_ActiveSequenceID = id;
    m_RecordInProgress = true;
    m_StartTimestamp = Time::Now();

    // The hub has yet to report the release of the very touch that started the recording.
    m_ActiveUIInputs.clear();
    for (const Touch& touch : Input::Touches()) {
        if (EventSystem::IsPointerOverUi(touch.fingerId)) m_ActiveUIInputs.insert(touch.fingerId);
    }
    ControlManager::Instance().AddControllable(this);
    return true;
}

bool InputRecorderController::StopRecording() {
    // Clearing the flag in the same step makes a second call return false without writing the file
    // again.
    if (!std::exchange(m_RecordInProgress, false)) return false;
    ControlManager::Instance().RemoveControllable(this);
    return SerializeSequence(m_ActiveSequenceID);
}

bool InputRecorderController::StartPlayback() const {
    if (m_RecordedSession) RecordedInputPlaybackController::StartSession(*m_RecordedSession);
    return m_RecordedSession.has_value();
}

void InputRecorderController::StopPlayback() const {
    RecordedInputPlaybackController::StopSession();
}

bool InputRecorderController::SerializeSequence(const std::string& id) const {
    std::string text;
    if (m_RecordedSession) {
        for (const InputData& data : *m_RecordedSession) text += Serialize(data) + CSVParser::LINE_ENDING;
    }
    return Attempt("write", id, [&](const Path& file) { WriteFile(file, text); });
}

float InputRecorderController::DeserializeSequence(const std::string& id) {
    InputSequence& sequence = m_RecordedSession.emplace();
    // The assignment happens only once ReadSequence has returned, so one bad line leaves the new,
    // empty sequence and not the lines before it.
    Attempt("read", id, [&](const Path& file) { sequence = ReadSequence(file); });
    // Events are recorded in time order, so the last stamp is the duration: stamps of 0.2, 1.0 and
    // 3.5 give 3.5.
    return sequence.empty() ? 0.0f : sequence.back().Timestamp;
}

float InputRecorderController::LoadSequence(const std::string& id) {
    m_ActiveSequenceID = id;
    return DeserializeSequence(id);
}

bool InputRecorderController::DeleteActiveSequence() const {
    return Attempt("delete", m_ActiveSequenceID, [](const Path& file) { std::filesystem::remove(file); });
}

std::vector<std::string> InputRecorderController::ListAllSequences(std::string_view filter) {
    std::vector<std::string> ids;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Product::UserFolder(), ignored)) {
        const std::string name = entry.path().stem().string();
        if (!name.starts_with(NAME_PREFIX) || !entry.is_regular_file(ignored)) continue;
        // The first separator ends the prefix and the next one ends the filter word:
        // ControlSequence_menu_open gives the id menu_open, which the filter "menu" matches and
        // the filter "men" does not.
        const std::size_t separator = name.find(NAME_SEPARATOR);
        std::string id = separator == name.npos ? "" : name.substr(separator + 1);
        if (filter.empty() || Split(id, NAME_SEPARATOR).front() == filter) ids.push_back(std::move(id));
    }
    std::ranges::sort(ids);
    return ids;
}

Path InputRecorderController::GetCSVFilePathFromID(const std::string& id) {
    // Taken as unsigned, the bytes of non-ASCII letters in UTF-8 are 128 or more; as a signed char
    // they would be negative and count as less than a space.
    const auto isForbidden = [](unsigned char letter) {
        return letter < ' ' || letter == '/' || letter == '\\';
    };
    if (id.size() > MAX_ID_LENGTH || std::ranges::any_of(id, isForbidden)) {
        throw std::invalid_argument("The id is no valid file name");
    }
    return Product::UserFolder() / JoinText(NAME_PREFIX, NAME_SEPARATOR, id, FILE_EXTENSION);
}

std::string InputRecorderController::Serialize(const InputData& data) {
    // The invariant culture writes 1.5 with a point whatever the device's language.
    return FormatText(Culture::Invariant().Numbers(), "{0};{1};{2};{3};{4};{5};{6};{7}",
                      {data.Timestamp, data.Id, data.Position.x, data.Position.y,
                       static_cast<int>(data.InputEvent), data.Delta.x, data.Delta.y, data.OnUI});
}

void InputRecorderController::NotifyInputPressed(int inputId, Vector2 position, float) {
    const bool onUI = EventSystem::IsPointerOverUi(inputId);
    if (onUI) m_ActiveUIInputs.insert(inputId);
    Record(
        {.Id = inputId, .Position = position, .InputEvent = InputEvent::Pressed, .Delta = {}, .OnUI = onUI});
}

void InputRecorderController::NotifyInputMoved(int inputId, Vector2 position, Vector2 delta, float) {
    Record({.Id = inputId, .Position = position, .InputEvent = InputEvent::Moved, .Delta = delta});
}

void InputRecorderController::NotifyInputHeld(int inputId, Vector2 position, float) {
    Record({.Id = inputId, .Position = position, .InputEvent = InputEvent::Held, .Delta = {}});
}

void InputRecorderController::NotifyInputReleased(int inputId, Vector2 position, float) {
    Record({.Id = inputId, .Position = position, .InputEvent = InputEvent::Released, .Delta = {}});
    // Forgotten only after Record has run, or the release of a press on the panel would be
    // recorded without that press.
    m_ActiveUIInputs.erase(inputId);
}

void InputRecorderController::Record(InputData data) {
    // Both conditions are needed: the panel can stay selected while another finger plays the game,
    // and a pointer may have pressed some other part of the UI, whose events belong in the
    // sequence.
    if (!m_RecordInProgress || (m_ActiveUIInputs.contains(data.Id) && IsPanelSelected())) return;
    // Subtracting in double and narrowing afterwards keeps the precision that a large clock value
    // would lose as a float.
    data.Timestamp = static_cast<float>(Time::Now() - m_StartTimestamp);
    m_RecordedSession->push_back(data);
}

}  // namespace Orvane::Controls
