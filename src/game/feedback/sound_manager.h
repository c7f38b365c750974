#pragma once

#include "engine/audio/sound_emitter.h"
#include "game/tollan.h"

namespace Tollan {

/// Plays the game's one-shot sounds, all on one emitter.
class SoundManager {
public:
    // clang-format off
    enum class Sound {
        MainButton, ReturnButton, GetCoins, VideoRewardButton, ScrollButton, EquipButton, SecondaryButton,
        Roll, ImpactRunnerCamera, CoinCollect, Null, CountdownTick, CountdownGo,
        Axe, BallRoll, Canon, Laser, Punch, Spikes, Spring, TNT, Turbine, Hammer, Fire, Clap,
        Victory, Popup, Confetti, Defeat, Pain,
    };
    // clang-format on

    static void Reflect(Type<SoundManager>& type);

    /// Does nothing while the player has sounds off.
    static void PlaySound(Sound sound);
    static void StopAllSounds();

    // Both are made by the first sound, and go with their scene.
    static inline ClassWide<Ref<SceneObject>> oneShotObject;
    static inline ClassWide<Ref<SoundEmitter>> oneShotAudioSource;
};

using Sound = SoundManager::Sound;

}  // namespace Tollan
