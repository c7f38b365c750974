#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.h"
#include "input/hub/i_controllable.h"
#include "input/recorder/input_data.h"

namespace Orvane::Controls {

/// Records what reaches the hub, and keeps each sequence as a file in the user folder. Whatever goes wrong
/// with a file, or with an id that cannot name one, is logged as an error.
class InputRecorderController final : public Object, public IControllable {
public:
    static constexpr std::string_view NAME_PREFIX = "ControlSequence";
    static constexpr std::string_view FILE_EXTENSION = ".csv";

    /// The sequence that is being recorded, or was loaded last.
    const std::string& ActiveSequenceID() const { return m_ActiveSequenceID; }

    /// False, with nothing changed, during a recording or for a bad id.
    bool StartRecording(const std::string& id);
    /// Tells whether a recording was saved.
    bool StopRecording();

    /// False when nothing has been recorded or loaded.
    bool StartPlayback() const;
    void StopPlayback() const;

    /// Tells whether the file was written.
    bool SerializeSequence(const std::string& id) const;
    /// Gives the duration in seconds. A missing or damaged file is an empty sequence.
    float DeserializeSequence(const std::string& id);
    /// The same, and makes it the active one.
    float LoadSequence(const std::string& id);
    /// Tells whether the file is gone.
    bool DeleteActiveSequence() const;

    /// The sorted ids that begin with the word `filter`; all of them when it is empty.
    static std::vector<std::string> ListAllSequences(std::string_view filter);
    /// Throws `std::invalid_argument` for an id that would not give a plain file name.
    static Path GetCSVFilePathFromID(const std::string& id);
    /// One line of the file.
    static std::string Serialize(const InputData& data);

    void NotifyInputPressed(int inputId, Vector2 position, float timeStamp) override;
    void NotifyInputMoved(int inputId, Vector2 position, Vector2 delta, float timeStamp) override;
    void NotifyInputHeld(int inputId, Vector2 position, float timeStamp) override;
    void NotifyInputReleased(int inputId, Vector2 position, float timeStamp) override;

private:
    /// Stamps and keeps the event, unless it is a touch on the recorder's own panel.
    void Record(InputData data);

    std::optional<InputSequence> m_RecordedSession;
    bool m_RecordInProgress = false;
    double m_StartTimestamp = 0.0;
    std::string m_ActiveSequenceID;
    std::set<int> m_ActiveUIInputs;  ///< The pointers whose press landed on the UI.
};

}  // namespace Orvane::Controls
