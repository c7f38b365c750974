#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/animation/ease.h"
#include "engine/core/vector.h"
#include "engine/reflect/type_info.h"

namespace Engine {

class Transform;

/// What a clip drives or calls, written "Object:Type.member". Without an object it is the player's own.
struct ClipAddress {
    /// A member without a type belongs to the object itself. Throws `ValueError` for an unknown type.
    static ClipAddress Parse(std::string_view text);

    /// The object at that path from `root`, or else from any object below it. Throws when there is none.
    Transform& FindObject(Transform& root) const;

    bool operator==(const ClipAddress&) const = default;

    std::string object;
    const TypeInfo* type = nullptr;
    std::string member;
};

/// The course of one property through a clip. Any value is up to four channels: x, y, z, w or r, g, b, a.
struct ClipTrack {
    static constexpr int CHANNEL_COUNT = 4;

    /// `data` is a list of keys, or one value to hold. Keys that name no ease take `defaultEase`.
    static ClipTrack Read(std::string_view address, const Value& data, std::optional<Ease> defaultEase,
                          bool loops);

    /// The channels that it does not drive are 0.
    Vector4 Sample(float time) const;

    ClipAddress address;
    Vector4 mask;  ///< 1 for each channel that it drives.
    float duration = 0.0f;

private:
    struct Channel {
        int index;
        AnimationCurve curve;
    };

    /// Moves a last ".x" or ".a" from the address into the mask.
    bool SelectChannel();

    Vector4 steady;  ///< The channels that never change, which are most, need no curve.
    std::vector<Channel> moving;
};

}  // namespace Engine
