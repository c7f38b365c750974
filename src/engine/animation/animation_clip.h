#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/clip_track.h"
#include "engine/core/asset.h"

namespace Engine {

/// Keyed properties and timed calls for an object and those below it, from data/clips.
class AnimationClip : public Asset {
public:
    static void Reflect(Type<AnimationClip>& type);
    void OnAfterDeserialize();

    /// The name without its folder, by which players know it.
    std::string_view ShortName() const;
    /// In seconds.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<ClipTrack>& Tracks() const { return tracks; }

    /// Where in the clip it is after playing for `elapsed` seconds.
    float TimeAt(double elapsed) const;
    /// Makes the calls that fall from `from` up to `to` seconds of playing.
    void MakeCalls(Transform& root, double from, double to) const;

private:
    struct Call {
        static Call Read(const Value& data);
        void Make(Transform& root) const;

        float time = 0.0f;
        ClipAddress address;
        Value::List arguments;
    };

    float length = 0.0f;
    bool loop = false;
    std::optional<Ease> ease;
    std::map<std::string, Value> trackData;
    std::vector<Value> callData;

    std::vector<ClipTrack> tracks;
    std::vector<Call> calls;
};

}  // namespace Engine
