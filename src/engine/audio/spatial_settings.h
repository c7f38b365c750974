#pragma once

#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/core/vector.h"
#include "engine/reflect/type.h"

namespace Engine {

enum class RolloffMode { Logarithmic, Linear, Custom };

/// How a sound's place in the world shapes what is heard. The curves run over the distance as a fraction of
/// `maxDistance`.
struct SpatialSettings {
    struct Heard {
        float gain = 1.0f;
        float pan = 0.0f;
        float pitch = 1.0f;
    };

    static void Reflect(Type<SpatialSettings>& type);

    bool IsPositioned() const { return spatialBlend > 0.0f || spatialBlendCurve; }
    /// For a sound at `offset` in the listener's space that moves away at `recession` units a second.
    Heard HearAt(Vector3 offset, float recession) const;

    float stereoPan = 0.0f;     ///< From -1, left, to 1, right.
    float spatialBlend = 0.0f;  ///< From 0, the same everywhere, to 1, fully positioned.
    float spread = 0.0f;        ///< Degrees; at 180 it comes from all round.
    float dopplerLevel = 1.0f;
    RolloffMode rolloffMode = RolloffMode::Logarithmic;
    float minDistance = 1.0f;                         ///< It is at full volume up to here.
    float maxDistance = 500.0f;                       ///< It gets no quieter from here on.
    std::optional<AnimationCurve> rolloffCurve;       ///< For the custom mode, which is linear without one.
    std::optional<AnimationCurve> spatialBlendCurve;  ///< Replaces `spatialBlend`.
    std::optional<AnimationCurve> spreadCurve;        ///< Replaces `spread`, in degrees too.
};

}  // namespace Engine
