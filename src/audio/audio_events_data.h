#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "foundation/collections/serializable_dictionary.h"
#include "foundation/orvane.h"

namespace Orvane::Audio {

enum class SoundType { SoundEffect, Ambience };

/// How one audio event sounds.
struct AudioData {
    using ClipList = std::vector<std::shared_ptr<AudioClip>>;

    static void Reflect(Type<AudioData>& type);

    AudioData() = default;
    AudioData(std::shared_ptr<AudioClip> clip, ClipList clips)
        : Clip(std::move(clip)), Clips(std::move(clips)) {}
    AudioData(ClipList clips, float volume, Ref<SceneObject> preset3D)
        : Clips(std::move(clips)), Volume(volume), Preset3D(std::move(preset3D)) {}

    std::shared_ptr<AudioClip> Clip;  ///< Deprecated: one more candidate beside `Clips`.
    ClipList Clips;                   ///< Each play picks one at random.
    float Volume = 1.0f;
    Ref<SceneObject> Preset3D;  ///< A template whose emitter settings a positioned sound copies.
    Audio::SoundType SoundType = SoundType::SoundEffect;
    int MaxSoundCount = 0;          ///< Instances at once; 0 or less for no limit.
    bool AutoPitchEnabled = false;  ///< Quick repeats rise in pitch.
    float PitchBase = 1.0f;         ///< Stored only.
    float PitchIncrement = 1.0f;
    float PitchResetDelay = 2.0f;  ///< Seconds after which a repeat is no longer quick.
    float MaxPitch = 3.0f;
};

using StringAudioDataDictionary = Programming::Serialization::SerializableDictionary<std::string, AudioData>;

/// The audio events by name.
class AudioEventsData : public Asset {
public:
    static void Reflect(Type<AudioEventsData>& type);

    const StringAudioDataDictionary& Events() const { return m_Events; }
    /// An unknown name is logged, and gives a record without clips.
    AudioData GetEvent(const std::string& eventName) const;

    StringAudioDataDictionary m_Events;
};

}  // namespace Orvane::Audio
