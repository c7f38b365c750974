#pragma once

#include <memory>

#include "engine/reflect/type.h"

namespace Engine {

class TimelineDirector;

/// Where the play head stands in one clip.
struct ClipFrame {
    float time = 0.0f;  ///< Seconds from the clip's start, never more than `duration`.
    float duration = 0.0f;
    bool isPlayback = true;  ///< False when the timeline is only evaluated.
};

/// What one clip does during one play. An exception is logged, and one from the clip's start or from a frame
/// ends the clip with no further call.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    /// The timeline begins, wherever on it the clip lies.
    virtual void OnGraphStart() {}
    /// The play head enters the clip, or the director resumes inside it.
    virtual void OnBehaviourPlay(const ClipFrame&) {}
    virtual void ProcessFrame(const ClipFrame&) {}
    /// The play head leaves the clip, or the director pauses or stops inside it.
    virtual void OnBehaviourPause(const ClipFrame&) {}
};

/// What a designer may do with a clip besides placing it.
enum class ClipCaps { None = 0, Extrapolation = 2 };

/// The settings of one clip, shared by every director that plays its timeline.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;

    /// Makes the behaviour for one play. The director resolves its scene references.
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelineDirector& director) const = 0;
    /// Its natural length in seconds.
    virtual float Duration() const { return 1.0f; }
    virtual ClipCaps clipCaps() const { return ClipCaps::None; }
};

}  // namespace Engine
