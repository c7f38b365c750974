#pragma once

#include <memory>

#include "engine/timeline/playable.h"
#include "foundation/orvane.h"

namespace Orvane::UI::TimelineAnimations {

/// Turns the timeline's hooks into a start, a progress from 0 to 1 and an end. A clip that is cut short still
/// reaches its end.
class UTABasePlayableBehaviour : public PlayableBehaviour {
public:
    void OnBehaviourPlay(const ClipFrame& frame) override;
    void ProcessFrame(const ClipFrame& frame) override;
    void OnBehaviourPause(const ClipFrame& frame) override;

    /// Called once its references are resolved, when the graph is built.
    virtual void PrepareAnimation() = 0;

protected:
    virtual void Start() {}
    virtual void End() {}
    virtual void Progress(float progress) = 0;
    virtual float ComputeProgress(float baseProgress) const { return baseProgress; }
    /// What it needs and lacks, in words for the log; empty when it can play.
    virtual std::string_view MissingReference() const { return {}; }

private:
    bool m_Started = false;
};

class UTAClipCore : public PlayableAsset {
public:
    /// Called when the timeline starts, wherever on it the clip lies.
    virtual void OnTrackPlay(const TimelineDirector&) const {}
};

/// Marks the clips that a `UTAPlayableTrack` is meant for.
class IUTAClip {};

/// A clip that is played by a copy of its behaviour `B`.
template <class B>
class UTABaseClip : public UTAClipCore, public IUTAClip {
public:
    static void Reflect(Type<UTABaseClip>& type) { type.template Base<PlayableAsset>(); }

    std::unique_ptr<PlayableBehaviour> CreatePlayable(TimelineDirector& director) const override {
        auto clone = std::make_unique<B>(template_);
        PrepareReferences(*clone, director);
        clone->PrepareAnimation();
        return clone;
    }
    ClipCaps clipCaps() const override { return ClipCaps::Extrapolation; }

    B template_;

protected:
    /// Hands the clip's settings to `clone`, with scene references resolved.
    virtual void PrepareReferences(B& /*clone*/, const TimelineDirector& /*resolver*/) const {}
};

}  // namespace Orvane::UI::TimelineAnimations
