/*
 * Starts the music a moment after the scene and then moves its volume in steps towards the target
 * that the game's state sets. `Update` restarts music that has ended, takes a step when one is due
 * and writes the result to the emitter, but does nothing until `Init` has run.
 */
#include "game/feedback/bgm_manager.h"

#include "audio/audio_manager.h"
#include "engine/render/camera.h"
#include "game/feedback/audio_event.h"
#include "game/flow/game_manager.h"
#include "game/save/save.h"

namespace Tollan {
namespace {

constexpr float START_DELAY = 0.1f;
constexpr float VOLUME_STEP = 0.1f;
constexpr float ROUNDING_SLACK = 0.001f;

}  // namespace

void BGMManager::Reflect(Type<BGMManager>& type) {
    type.Field("lerpVolumeSpeed", &BGMManager::lerpVolumeSpeed);
    type.State("audioSource", &BGMManager::audioSource);
    type.State("currentSoundVolume", &BGMManager::currentSoundVolume);
    type.State("volumeToReach", &BGMManager::volumeToReach);
    type.Method("Init", &BGMManager::Init);
    type.Method("ChangeVolume", &BGMManager::ChangeVolume);
}

void BGMManager::ChangeVolume(State state) {
    volumeToReach =
        state == State::INGAME ? GameManager::instance->GetMaxBGM() : GameManager::instance->GetMinBGM();
}

void BGMManager::Start() {
    volumeToReach = currentSoundVolume = GameManager::instance->GetMinBGM();
    // The call goes by name, so it must match the one given in `Reflect`.
    CallLater("Init", START_DELAY);
}

void BGMManager::Update() {
    if (!init) return;
    // With sound off the music is neither restarted nor stepped; it is held at volume 0, and the
    // stepped volume waits for sound to return.
    if (Save::data->sounds) {
        // Paused music counts as under way, or each frame of a pause would start it anew.
        const bool isUnderWay = audioSource && (audioSource->IsPlaying() || audioSource->IsPaused());
        if (!isUnderWay) StartMusic();
        StepVolume();
    }
    ApplyVolume();
}

void BGMManager::Init() {
    StartMusic();
    ApplyVolume();
    GameManager::instance->onStateChange.Add(this, &BGMManager::ChangeVolume);
    init = true;
}

void BGMManager::StartMusic() {
    audioSource = Orvane::Audio::AudioManager::Play(qrn::AudioEvent::BGM, Camera::Main()->GetTransform(),
                                                    {.loop = true, .pitch = 1.0f, .customVolume = 0.2f});
}

void BGMManager::StepVolume() {
    if (currentSoundVolume == volumeToReach) return;
    // At a speed of 5 a step falls due every 0.2 seconds, so going from 0.2 to 0.5 takes three
    // steps.
    timeCounter += Time::Delta() * lerpVolumeSpeed;
    // Frame times that add up to a step fall just short of it in floats.
    if (timeCounter < 1.0f - ROUNDING_SLACK) return;

    timeCounter = 0.0f;
    const float gap = volumeToReach - currentSoundVolume;
    // A gap of 0.25 closes by 0.1, 0.1 and 0.05. The last step copies the target exactly, which
    // the equality test above needs in order to end the stepping.
    const bool isLastStep = std::abs(gap) <= VOLUME_STEP + ROUNDING_SLACK;
    currentSoundVolume = isLastStep ? volumeToReach : currentSoundVolume + std::copysign(VOLUME_STEP, gap);
}

void BGMManager::ApplyVolume() {
    if (audioSource) audioSource->volume = Save::data->sounds ? currentSoundVolume : 0.0f;
}

}  // namespace Tollan
