#pragma once

#include "audio/audio_manager.h"
#include "engine/device/input.h"
#include "samples/audio/demo_audio_events.h"

namespace Orvane::Demos {

/// Starts, stops and pauses one audio event, from keys or buttons.
class DEMO_AudioTrigger2D : public Component {
public:
    static void Reflect(Type<DEMO_AudioTrigger2D>& type);

    void StartSound();
    void StopSound();
    /// Resumes it at the next call.
    void PauseSound();

    DEMO_AudioEvents m_AudioEnum = DEMO_AudioEvents::None;
    bool m_IsLooping = false;
    bool m_StopLastSound = true;
    // In seconds.
    float m_DelayToStart = 0.0f;
    float m_TimeToFadeInSound = 0.0f;
    float m_TimeToFadeOutSound = 0.25f;
    bool m_UseCustomVolume = false;
    float m_CustomVolume = 0.75f;
    Key m_StartKeycode = Key::T;
    Key m_StopKeycode = Key::T;
    Key m_PauseKeycode = Key::T;

protected:
    virtual void Play();
    Audio::AudioManager::PlayOptions Options() const;

    Ref<SoundEmitter> m_UsedSource;

private:
    void Update() override;

    bool m_AudioPaused = false;
};

/// The same, heard from where its object is.
class DEMO_AudioTrigger3D : public DEMO_AudioTrigger2D {
protected:
    void Play() override;
};

}  // namespace Orvane::Demos
