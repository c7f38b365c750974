#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/reflect/type.h"

namespace Engine {

/// One fader of the mixer, from data/mixer/NAME.json. What plays through it goes on through its parent.
class MixerGroup : public Asset {
public:
    static constexpr float SILENT_DECIBELS = -80.0f;
    static constexpr float MAX_DECIBELS = 20.0f;

    static void Reflect(Type<MixerGroup>& type);

    // The decibels of the fader exposed under that name, here or above. Both throw when there is none.
    float GetParameter(std::string_view exposedName);
    void SetParameter(std::string_view exposedName, float value);

    /// The factor that this fader and those above it apply.
    float Gain() const;

    std::shared_ptr<MixerGroup> parent;
    std::string parameter;  ///< The name under which its volume is exposed.
    float decibels = 0.0f;

private:
    MixerGroup& Exposing(std::string_view exposedName);
};

}  // namespace Engine
