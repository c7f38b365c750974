/*
 * Steps a state machine and blends the clips of its states into one pose. `Advance` takes at most
 * one transition, shifts the weights in `Fade`, moves the phases and feeds the mixer in `Mix`,
 * applies the pose, and last makes the timed calls. `playbacks` points into the controller's
 * states, and `values` runs parallel to its parameters, so both are reset when the controller
 * changes. Behaviours may change the controller in the middle of a step.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/type.h"

namespace Engine {
namespace {

float StartOf(const AnimatorController::State& state) {
    return state.randomStart ? Random::Range(0.0f, 1.0f) : 0.0f;
}

}  // namespace

void Animator::Reflect(Type<Animator>& type) {
    type.Field("controller", &Animator::Controller, &Animator::SetController);
    type.State("state", &Animator::StateName);
    type.Method(
        "Play", +[](Animator& self, const std::string& stateName) { self.Play(stateName); });
    type.Method(
        "SetTrigger", +[](Animator& self, const std::string& name) { self.SetTrigger(name); });
}

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
    controller = std::move(value);
    // These point into the old controller's states, so none may outlast it.
    playbacks.clear();
    hashes.clear();
    values.clear();
    for (const AnimatorParameter& parameter : Parameters()) {
        hashes.push_back(StringToHash(parameter.name));
        values.push_back(parameter.defaultValue);
    }
}

float Animator::GetFloat(Id parameter) const {
    const auto index = FindParameter(parameter);
    return index ? values[*index] : 0.0f;
}

void Animator::SetFloat(Id parameter, float value) {
    if (const auto index = FindParameter(parameter)) values[*index] = value;
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    if (!controller) return {};
    return controller->parameters;
}

void Animator::Play(std::string_view stateName, float normalizedTime, float fade) {
    if (!controller) throw std::logic_error(Describe() + " has no controller");
    Enter(controller->states[controller->StateIndex(stateName)], normalizedTime, fade);
}

std::string Animator::StateName() const {
    return playbacks.empty() ? "" : playbacks.back().state->name;
}

std::vector<std::shared_ptr<StateMachineBehaviour>> Animator::Behaviours() const {
    std::vector<std::shared_ptr<StateMachineBehaviour>> all;
    if (!controller) return all;
    for (const State& state : controller->states)
        all.insert(all.end(), state.behaviours.begin(), state.behaviours.end());
    return all;
}

// Binding everything now records the rest pose before anything has disturbed it.
void Animator::Awake() {
    if (!controller) return;
    for (const State& state : controller->states) {
        for (const auto& motion : state.motions) mixer.Bind(GetTransform(), motion.clip);
    }
}

void Animator::Advance(float seconds) {
    if (!controller || controller->states.empty()) return;
    if (playbacks.empty()) Enter(controller->states.front(), StartOf(controller->states.front()), 0.0f);
    if (const Transition* transition = DueTransition()) {
        // Only the triggers of the transition taken are spent. They are reset before `Enter`, so
        // one that a behaviour sets again there is kept for a later step.
        for (const auto& condition : transition->conditions) {
            if (IsTrigger(condition)) values[condition.parameter] = 0.0f;
        }
        const State& next = controller->states[transition->target];
        Enter(next, StartOf(next), transition->fade);
    }
    if (playbacks.empty()) return;  // A behaviour has changed the controller.

    Fade(seconds);
    const double phaseBefore = playbacks.back().phase;
    for (Playback& playback : playbacks) Mix(playback, seconds);

    const Playback current = playbacks.back();
    // Only the current state's clip with the larger share makes calls; states that are fading out
    // make none. Sharing ownership here keeps the clip alive should a call replace the controller
    // or the overrides.
    std::shared_ptr<AnimationClip> leading;
    if (!current.state->motions.empty()) {
        const Blend blend = BlendOf(*current.state);
        leading = blend.share < 0.5f ? blend.first : blend.second;
    }
    mixer.Apply(ClipMixer::Undriven::Rest);
    if (leading)
        leading->MakeCalls(GetTransform(), phaseBefore * leading->Length(),
                           current.phase * leading->Length());
}

std::optional<std::size_t> Animator::FindParameter(Id parameter) const {
    const auto found = std::ranges::find(hashes, parameter.hash);
    if (found != hashes.end()) return found - hashes.begin();
    Log::Warning(fmt::format("The animator has no parameter whose name hashes to {}", parameter.hash), this);
    return std::nullopt;
}

const Animator::Transition* Animator::DueTransition() const {
    // Empty if a behaviour replaced the controller during the first `Enter`. The controller may
    // then be null, so this check comes first.
    if (playbacks.empty()) return nullptr;
    const State& current = *playbacks.back().state;
    for (const Transition& transition : controller->anyState) {
        // A condition that merely stays true would restart the current state every frame.
        const bool mayEnter =
            &controller->states[transition.target] != &current ||
            std::ranges::any_of(transition.conditions, std::bind_front(&Animator::IsTrigger, this));
        if (mayEnter && IsDue(transition)) return &transition;
    }
    for (const Transition& transition : current.transitions) {
        if (IsDue(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::IsDue(const Transition& transition) const {
    // A transition without conditions is due at once, as `all_of` holds for an empty list.
    return std::ranges::all_of(transition.conditions, [&](const auto& condition) {
        return condition.Holds(values[condition.parameter]);
    });
}

bool Animator::IsTrigger(const AnimatorController::Condition& condition) const {
    return controller->parameters[condition.parameter].type == AnimatorParameterType::Trigger;
}

void Animator::Enter(const State& state, float phase, float fade) {
    // A behaviour may call `SetController`, which could otherwise destroy `state` and the lists
    // being walked.
    const auto keptAlive = controller;
    const State* left = playbacks.empty() ? nullptr : playbacks.back().state;
    fadeLeft = left ? fade : 0.0f;
    // Added before the behaviours run, so that `StateName` already gives the new state in
    // `OnStateExit`. Its weight stays 0 until `Fade`.
    playbacks.push_back({&state, phase, 0.0f});
    if (left) {
        for (const auto& behaviour : left->behaviours) behaviour->OnStateExit(*this);
    }
    for (const auto& behaviour : state.behaviours) behaviour->OnStateEnter(*this);
}

void Animator::Fade(float seconds) {
    // Scaling by what is left of the fade makes it linear: over 1 second in steps of 0.25, `kept`
    // is 0.75, 0.67, 0.5 and 0, and an old weight of 1 goes to 0.75, 0.5, 0.25 and 0.
    const float kept = fadeLeft > seconds ? 1.0f - seconds / fadeLeft : 0.0f;
    fadeLeft -= seconds;
    if (kept == 0.0f) playbacks.erase(playbacks.begin(), playbacks.end() - 1);

    // The current state takes what the others leave, so the weights add up to 1 even if a new fade
    // begins during another.
    float remaining = 1.0f;
    for (Playback& fading : std::span(playbacks).first(playbacks.size() - 1))
        remaining -= fading.weight *= kept;
    playbacks.back().weight = remaining;
}

// Blended clips share one phase, so that their strides stay in step whatever their lengths.
void Animator::Mix(Playback& playback, float seconds) {
    const State& state = *playback.state;
    if (state.motions.empty()) {
        playback.phase += seconds * state.speed;
        return;
    }
    const auto [first, second, share] = BlendOf(state);
    const float length = Lerp(first->Length(), second->Length(), share);
    // Lengths of 1 and 2 at a share of 0.5 give 1.5, so 0.3 seconds at speed 1 add 0.2 to the
    // shared phase. A length of 0 counts as 1 to avoid dividing by it.
    playback.phase += seconds * state.speed / (length > 0.0f ? length : 1.0f);
    mixer.Add(GetTransform(), first, playback.phase * first->Length(), playback.weight * (1.0f - share));
    if (share > 0.0f)
        mixer.Add(GetTransform(), second, playback.phase * second->Length(), playback.weight * share);
}

Animator::Blend Animator::BlendOf(const State& state) const {
    // `blendParameter` is resolved only for states with several motions.
    const float value = state.motions.size() > 1 ? values[state.blendParameter] : 0.0f;
    // The motions were sorted by threshold on loading. With thresholds 0, 2 and 6, a value of 3
    // stops at index 1 and blends the motions at 2 and 6 with a share of 0.25. From the last
    // threshold on, both are the last motion.
    std::size_t index = 0;
    while (index + 1 < state.motions.size() && state.motions[index + 1].threshold <= value) ++index;
    const auto& below = state.motions[index];
    const auto& above = state.motions[std::min(index + 1, state.motions.size() - 1)];
    return {Overridden(below.clip), Overridden(above.clip),
            InverseLerp(below.threshold, above.threshold, value)};
}

const std::shared_ptr<AnimationClip>& Animator::Overridden(const std::shared_ptr<AnimationClip>& clip) const {
    if (!overrides) return clip;
    const auto found = overrides->find(clip->ShortName());
    // A null entry counts as no override. The result refers into the map or the controller, so it
    // is good only until that changes.
    return found != overrides->end() && found->second ? found->second : clip;
}

}  // namespace Engine
