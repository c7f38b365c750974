#pragma once

#include <memory>

#include "engine/animation/gradient.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "foundation/collections/serializable_dictionary.h"

namespace Orvane::Programming::Serialization {

using StringSpriteDictionary = SerializableDictionary<std::string, std::shared_ptr<Sprite>>;
using StringGradientDictionary = SerializableDictionary<std::string, Gradient>;
using StringAudioDictionary = SerializableDictionary<std::string, std::shared_ptr<AudioClip>>;

}  // namespace Orvane::Programming::Serialization
