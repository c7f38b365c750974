/*
 * Turns a sound's offset from the listener into gain, pan and pitch. HearAt first works out the
 * fully positioned values from rolloff, direction and Doppler shift. It then blends each with its
 * unpositioned counterpart, so one blend factor governs all three.
 */
#include "engine/audio/spatial_settings.h"

namespace Engine {
namespace {

constexpr float SPEED_OF_SOUND = 343.0f;

float FractionOfReach(const SpatialSettings& settings, float distance) {
    return InverseLerp(0.0f, settings.maxDistance, distance);
}

float Rolloff(const SpatialSettings& settings, float distance) {
    if (settings.rolloffMode == RolloffMode::Custom && settings.rolloffCurve) {
        return settings.rolloffCurve->Evaluate(FractionOfReach(settings, distance));
    }
    // A custom mode without a curve also comes through here and ends in the linear case.
    if (distance <= settings.minDistance) return 1.0f;
    if (settings.rolloffMode == RolloffMode::Logarithmic) {
        // With a minimum of 1 and a maximum of 500, distance 4 gives 0.25, and anything past 500
        // stays at 0.002.
        return settings.minDistance / std::min(distance, settings.maxDistance);
    }
    // The bounds are swapped so that gain falls with distance: between 10 and 110, a distance of
    // 60 gives 0.5.
    return InverseLerp(settings.maxDistance, settings.minDistance, distance);
}

/// Held to half the speed of sound, so that an object that jumps gives no shriek.
float DopplerShift(float recession) {
    // Moving away at 34.3 units a second gives 1 / 1.1, about 0.91. The clamp keeps the result
    // between about 0.67 and 2.
    return 1.0f / (1.0f + Clamp(recession / SPEED_OF_SOUND, -0.5f, 0.5f));
}

}  // namespace

void SpatialSettings::Reflect(Type<SpatialSettings>& type) {
    type.Field("stereoPan", &SpatialSettings::stereoPan);
    type.Field("spatialBlend", &SpatialSettings::spatialBlend);
    type.Field("spread", &SpatialSettings::spread);
    type.Field("dopplerLevel", &SpatialSettings::dopplerLevel);
    type.Field("rolloffMode", &SpatialSettings::rolloffMode);
    type.Field("minDistance", &SpatialSettings::minDistance);
    type.Field("maxDistance", &SpatialSettings::maxDistance);
    type.Field("rolloffCurve", &SpatialSettings::rolloffCurve);
    type.Field("spatialBlendCurve", &SpatialSettings::spatialBlendCurve);
    type.Field("spreadCurve", &SpatialSettings::spreadCurve);
}

SpatialSettings::Heard SpatialSettings::HearAt(Vector3 offset, float recession) const {
    const float distance = glm::length(offset);
    const float fraction = FractionOfReach(*this, distance);
    const float blend = spatialBlendCurve ? spatialBlendCurve->Evaluate(fraction) : spatialBlend;
    // Spread narrows the pan: 0 degrees gives 1, 90 gives 0.5 and 180 gives 0, which centres the
    // positioned part.
    const float focus = InverseLerp(180.0f, 0.0f, spreadCurve ? spreadCurve->Evaluate(fraction) : spread);
    return {
        .gain = Lerp(1.0f, Clamp01(Rolloff(*this, distance)), blend),
        .pan = Lerp(stereoPan, Normalized(offset).x * focus, blend),
        .pitch = Lerp(1.0f, DopplerShift(recession * dopplerLevel), blend),
    };
}

}  // namespace Engine
