#pragma once

#include "audio/audio_event_name.h"
#include "foundation/orvane.h"

namespace Orvane::Demos {

/// The samples' sounds. Scenes store some of them by number, so the order is fixed.
enum class DEMO_AudioEvents { None, Solo_OneShot, Solo_Loop, Multi_OneShot, Multi_Loop, AmbienceMusic, Coin };

inline void Reflect(Type<DEMO_AudioEvents>& type) {
    type.Mark(Audio::AudioEnumAttribute());
}

}  // namespace Orvane::Demos
