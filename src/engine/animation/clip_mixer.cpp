/*
 * Blends clips by summing weighted samples for each property and writing each property once. Add
 * binds a clip on first use and accumulates into outputs that several clips may share; Apply turns
 * the sums into values and clears them for the next frame.
 */
#include "engine/animation/clip_mixer.h"

#include "engine/core/errors.h"

namespace Engine {

void ClipMixer::Add(Transform& root, const std::shared_ptr<AnimationClip>& clip, double elapsed,
                    float weight) {
    const float time = clip->TimeAt(elapsed);
    for (const auto [track, output] : BindingOf(root, clip).links) {
        output->sum += track->Sample(time) * weight;
        output->weight += track->mask * weight;
    }
}

void ClipMixer::Apply(Undriven undriven) {
    // Counted by index because a write may bind another clip and so append to the deque, which
    // invalidates iterators but not references.
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        Output& output = outputs[i];
        const Vector4 weight = std::exchange(output.weight, {});
        // With rest 5, a sample of 10 at weight 0.6 gives 6 + 5 * 0.4 = 8.
        const Vector4 value = std::exchange(output.sum, {}) + output.property.Rest() * (1.0f - weight);
        const Vector4 mask = undriven == Undriven::Rest ? output.known : weight;
        if (mask != Vector4()) output.property.Write(value, mask);
    }
}

const ClipMixer::Binding& ClipMixer::BindingOf(Transform& root, const std::shared_ptr<AnimationClip>& clip) {
    // The clip alone is the key, so later calls must pass the same root.
    if (const auto found = std::ranges::find(bindings, clip, &Binding::clip); found != bindings.end())
        return *found;

    // Stored only when complete, so a clip that fails to bind is tried again.
    Binding binding{clip};
    for (const ClipTrack& track : clip->Tracks()) {
        try {
            Output& output = OutputFor({track.address.FindObject(root), track.address});
            output.known = glm::max(output.known, track.mask);
            binding.links.push_back({&track, &output});
        } catch (const ValueError& error) {
            throw LoadError(fmt::format("clips/{}.json: {}: tracks.{}: {}", clip->name,
                                        root.GetObject().Describe(), track.address.member, error.what()));
        }
    }
    return bindings.emplace_back(std::move(binding));
}

ClipMixer::Output& ClipMixer::OutputFor(AnimatedProperty property) {
    for (Output& output : outputs) {
        if (output.property.IsSameAs(property)) return output;
    }
    return outputs.emplace_back(Output{std::move(property)});
}

}  // namespace Engine
