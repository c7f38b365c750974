/*
 * Computes volume through a chain of faders linked by `parent`, and finds a fader by its exposed
 * name along that chain. The chain must not loop back on itself, since both walks end only at a
 * null parent.
 */
#include "engine/audio/mixer_group.h"

#include <fmt/format.h>

#include "engine/scene/resources.h"

namespace Engine {

void MixerGroup::Reflect(Type<MixerGroup>& type) {
    type.Mark(AssetFiles("mixer"));
    type.Field("parent", &MixerGroup::parent);
    type.Field("parameter", &MixerGroup::parameter);
    type.Field("decibels", &MixerGroup::decibels);
}

float MixerGroup::GetParameter(std::string_view exposedName) {
    return Exposing(exposedName).decibels;
}

void MixerGroup::SetParameter(std::string_view exposedName, float value) {
    Exposing(exposedName).decibels = value;
}

// Two chained faders at -20 decibels give 0.1 * 0.1 = 0.01. The upper limit holds for each fader,
// not for the product, and -80 or below gives exactly 0.
float MixerGroup::Gain() const {
    const float own =
        decibels > SILENT_DECIBELS ? std::pow(10.0f, std::min(decibels, MAX_DECIBELS) / 20.0f) : 0.0f;
    return parent ? own * parent->Gain() : own;
}

// The search starts here and goes up, so the nearest match wins. Setting a value found in a parent
// changes it for every group below that parent.
MixerGroup& MixerGroup::Exposing(std::string_view exposedName) {
    for (MixerGroup* group = this; group; group = group->parent.get()) {
        if (group->parameter == exposedName) return *group;
    }
    throw std::invalid_argument(fmt::format("The mixer of '{}' exposes no '{}'", name, exposedName));
}

}  // namespace Engine
