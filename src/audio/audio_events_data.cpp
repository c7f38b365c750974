/*
 * Exposes the fields of the audio records to reflection by name, and looks up an event's record.
 * The lookup hands out a copy, which the caller may change without touching the asset.
 */
#include "audio/audio_events_data.h"

#include "foundation/debug.h"

namespace Orvane::Audio {

void AudioData::Reflect(Type<AudioData>& type) {
    type.Field("Clip", &AudioData::Clip);
    type.Field("Clips", &AudioData::Clips);
    type.Field("Volume", &AudioData::Volume);
    type.Field("Preset3D", &AudioData::Preset3D);
    type.Field("SoundType", &AudioData::SoundType);
    type.Field("MaxSoundCount", &AudioData::MaxSoundCount);
    type.Field("AutoPitchEnabled", &AudioData::AutoPitchEnabled);
    type.Field("PitchBase", &AudioData::PitchBase);
    type.Field("PitchIncrement", &AudioData::PitchIncrement);
    type.Field("PitchResetDelay", &AudioData::PitchResetDelay);
    type.Field("MaxPitch", &AudioData::MaxPitch);
}

void AudioEventsData::Reflect(Type<AudioEventsData>& type) {
    type.Field("m_Events", &AudioEventsData::m_Events);
}

AudioData AudioEventsData::GetEvent(const std::string& eventName) const {
    if (const AudioData* data = m_Events.TryGetValue(eventName)) return *data;
    Debug::LogError("[AudioEvents] Trying to get an unknown audio event with name " + eventName);
    // A default record has neither a clip nor a list of clips, so the manager's play path ends
    // before it takes an emitter.
    return {};
}

}  // namespace Orvane::Audio
