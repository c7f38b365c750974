#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/ease.h"
#include "engine/core/function_ref.h"
#include "engine/reflect/value.h"

namespace Engine {

/// Keys as they are written by hand, from which it works out a curve with all its tangents.
class CurveSketch {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        std::optional<Ease> ease;  ///< How the curve comes to this key; smoothly when there is none.
        std::optional<float> inTangent;
        std::optional<float> outTangent;
    };

    /// Reads `[time, value]`, `[time, value, "Ease"]` or `[time, value, inTangent, outTangent]`.
    static Key ReadKey(const Value& data, FunctionRef<float(const Value&)> readValue);

    /// Throws `ValueError` unless the key comes later than the last.
    void Add(const Key& key);

    /// A smooth stretch never overshoots its keys. It is level at the curve's ends, unless `loops` joins
    /// them.
    AnimationCurve Draw(bool loops = false) const;

private:
    Keyframe Smoothed(std::size_t index, bool loops) const;

    std::vector<Key> keys;
};

}  // namespace Engine
