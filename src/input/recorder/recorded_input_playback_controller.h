#pragma once

#include <map>
#include <optional>

#include "input/hub/game_controllers.h"
#include "input/recorder/input_data.h"

namespace Engine {
struct PointerEvent;
}

namespace Orvane::Controls {

/// The source that replays a sequence to the hub and to the UI. One playback runs at a time.
class RecordedInputPlaybackController final : public BaseGameController {
public:
    /// Ignored while another is playing.
    static void StartSession(const InputSequence& sequence);
    static void StopSession() { m_PlaybackSession = std::nullopt; }
    static bool ReadyToPlay() { return m_PlaybackSession.Get().has_value(); }

    void ManualUpdate() override;
    void PlayData(const InputData& data);

    static inline ClassWide<Event<float>> OnPlaybackUpdate;  ///< The seconds played so far.
    static inline ClassWide<Event<>> OnPlaybackEnd;

private:
    void PlayDueEvents();
    /// Tells whether there was anything to press.
    bool PressUI(const PointerEvent& event);
    void DragUI(const PointerEvent& event);
    void ClickUI(const PointerEvent& event);
    /// Ends the presses that a stopped playback has left, without a click.
    void LetGoOfUI();

    /// What is still to be played.
    static inline ClassWide<std::optional<InputSequence>> m_PlaybackSession;
    static inline ClassWide<double> m_StartTimestamp;

    std::map<int, Ref<SceneObject>> m_ActiveUIObjects;  ///< What each pointer has pressed.
};

}  // namespace Orvane::Controls
