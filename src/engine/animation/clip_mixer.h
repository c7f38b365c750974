#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"

namespace Engine {

/// Blends clips into the objects below one root. It looks each track's property up only once.
class ClipMixer {
public:
    /// What becomes of a property that a known clip drives, but none of those added for this frame.
    enum class Undriven { Keep, Rest };

    /// Finds what the clip drives, unless it has already. A track that finds nothing is a `LoadError`.
    void Bind(Transform& root, const std::shared_ptr<AnimationClip>& clip) { BindingOf(root, clip); }

    /// Adds the clip's pose after `elapsed` seconds of playing. Weight short of 1 is made up by the rest
    /// pose.
    void Add(Transform& root, const std::shared_ptr<AnimationClip>& clip, double elapsed, float weight);
    /// Writes what has been added, and begins afresh.
    void Apply(Undriven undriven);

private:
    struct Output {
        AnimatedProperty property;
        Vector4 known;  ///< 1 for each channel that any bound clip drives.
        Vector4 sum;
        Vector4 weight;
    };
    struct Link {
        const ClipTrack* track;
        Output* output;
    };
    struct Binding {
        std::shared_ptr<AnimationClip> clip;
        std::vector<Link> links;
    };

    const Binding& BindingOf(Transform& root, const std::shared_ptr<AnimationClip>& clip);
    Output& OutputFor(AnimatedProperty property);

    std::deque<Output> outputs;  ///< They must stay put: links point at them, and a write may bind more.
    std::vector<Binding> bindings;
};

}  // namespace Engine
