#pragma once

#include "engine/audio/sound_emitter.h"
#include "game/flow/state.h"
#include "game/tollan.h"

namespace Tollan {

/// Keeps the music going while sound is on, louder during play.
class BGMManager : public Component {
public:
    static void Reflect(Type<BGMManager>& type);

    void ChangeVolume(State state);

    float lerpVolumeSpeed = 5.0f;  ///< Volume steps a second.
    Ref<SoundEmitter> audioSource;
    float currentSoundVolume = 0.0f;
    float volumeToReach = 0.0f;

private:
    void Start() override;
    void Update() override;

    void Init();
    void StartMusic();
    void StepVolume();
    void ApplyVolume();

    float timeCounter = 0.0f;
    bool init = false;
};

}  // namespace Tollan
