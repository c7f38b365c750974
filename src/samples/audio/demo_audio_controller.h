#pragma once

#include "engine/audio/mixer_group.h"
#include "engine/device/input.h"
#include "foundation/orvane.h"

namespace Orvane::Demos {

/// Works the audio manager's global switches from keys or buttons.
class DEMO_AudioController : public Component {
public:
    static void Reflect(Type<DEMO_AudioController>& type);

    // These two switch back at the next call.
    void StopAllSounds();
    void PauseAllSounds();
    void SetGlobalVolume();

    std::shared_ptr<MixerGroup> m_MainAudioMixer;
    Key m_StopAllSoundsKeycode = Key::R;
    bool m_DEBUGAudioEnable = true;
    Key m_PauseAllSoundsKeyCode = Key::P;
    bool m_DEBUGSoundsPaused = false;
    Key m_SetVolumeOnKeyCode = Key::K;
    Key m_SetVolumeOffKeyCode = Key::L;
    Key m_SetGlobalVolumeKeycode = Key::F;
    float m_GlobalVolumeValue = 0.8f;
    float m_DEBUGCurrentValue = 0.8f;  ///< Shows the main fader, from 0 to 1.

private:
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace Orvane::Demos
