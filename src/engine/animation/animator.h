#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"

namespace Engine {

/// Clips that stand in for a controller's own, by the short name of the one that each replaces.
using ClipOverrides = std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>>;

/// Runs a state machine of clips. What the current state leaves alone returns to the pose that the objects
/// had at first. While disabled it holds still, and keeps its state and its parameters.
class Animator : public ClipPlayer {
public:
    /// A parameter's name, or the hash of it.
    struct Id {
        constexpr Id(int hash) : hash(hash) {}
        constexpr Id(const char* name) : hash(StringToHash(name)) {}
        Id(const std::string& name) : hash(StringToHash(name)) {}

        int hash;
    };

    static void Reflect(Type<Animator>& type);

    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return static_cast<int>(hash);
    }

    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    /// Begins again from the first state, with the parameters at their defaults.
    void SetController(std::shared_ptr<AnimatorController> value);

    // A parameter that the controller lacks logs a warning, and reads as 0.

    float GetFloat(Id parameter) const;
    bool GetBool(Id parameter) const { return GetFloat(parameter) != 0.0f; }
    void SetFloat(Id parameter, float value);
    void SetBool(Id parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// It stays set until a transition takes it.
    void SetTrigger(Id parameter) { SetBool(parameter, true); }
    std::span<const AnimatorParameter> Parameters() const;

    /// Goes to a state, at a fraction of its length, fading over `fade` seconds. Throws for an unknown name.
    void Play(std::string_view stateName, float normalizedTime = 0.0f, float fade = 0.0f);
    /// The state that it is in, or is fading into.
    std::string StateName() const;

    /// Those of every state, in the controller's order.
    std::vector<std::shared_ptr<StateMachineBehaviour>> Behaviours() const;

    std::shared_ptr<ClipOverrides> overrides;  ///< May be changed at any time.

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    struct Playback {
        const State* state;
        double phase;  ///< How many times the state has played through.
        float weight;
    };
    /// The two motions that a state plays now, and the share of the second.
    struct Blend {
        const std::shared_ptr<AnimationClip>& first;
        const std::shared_ptr<AnimationClip>& second;
        float share;
    };

    void Awake() override;
    void Advance(float seconds) override;

    std::optional<std::size_t> FindParameter(Id parameter) const;
    const Transition* DueTransition() const;
    bool IsDue(const Transition& transition) const;
    bool IsTrigger(const AnimatorController::Condition& condition) const;
    void Enter(const State& state, float phase, float fade);
    void Fade(float seconds);
    void Mix(Playback& playback, float seconds);
    Blend BlendOf(const State& state) const;
    const std::shared_ptr<AnimationClip>& Overridden(const std::shared_ptr<AnimationClip>& clip) const;

    std::shared_ptr<AnimatorController> controller;
    std::vector<int> hashes;  ///< Of the parameters' names.
    std::vector<float> values;
    std::vector<Playback> playbacks;  ///< The current state last, after those that are fading out.
    float fadeLeft = 0.0f;
};

}  // namespace Engine
