/*
 * Loads a state machine from data and turns its names into indexes, so that the animator can test
 * conditions and follow transitions without searching. The `Reflect` functions describe the raw
 * fields; `OnAfterDeserialize` then links transitions, conditions and blend parameters, and tidies
 * each state's lists. An unknown state or parameter name throws there. The indexes hold only while
 * `states` and `parameters` keep their order.
 */
#include "engine/animation/animator_controller.h"

#include <sstream>

#include "engine/reflect/access.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

template <class Named>
std::size_t IndexOf(const std::vector<Named>& items, std::string_view name, std::string_view what) {
    // The first of several equal names wins.
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) throw ValueError(fmt::format("there is no {} \"{}\"", what, name));
    return found - items.begin();
}

}  // namespace

void AnimatorParameter::Reflect(Type<AnimatorParameter>& type) {
    type.Shorthand([](AnimatorParameter& parameter, const Value& data, const Resolver&) {
        const Value::List& items = data.AsList();
        if (items.size() < 2 || items.size() > 3)
            throw ValueError("a parameter is [name, type], then its default");
        parameter = {items[0].AsText(), FromValue<AnimatorParameterType>(items[1])};
        // Defaults are kept as numbers, so true becomes 1 and false becomes 0.
        if (items.size() == 3)
            parameter.defaultValue = items[2].IsBool() ? items[2].AsBool() : FromValue<float>(items[2]);
    });
}

bool AnimatorController::Condition::Holds(float value) const {
    if (comparison == '<') return value < operand;
    if (comparison == '>') return value > operand;
    // Covers '=' and '!'. For '!', a value that differs from the operand makes both sides false,
    // and so equal.
    return (value == operand) == (comparison == '=');
}

void AnimatorController::Transition::Reflect(Type<Transition>& type) {
    type.Field("to", &Transition::to);
    type.Field("when", &Transition::when);
    type.Field("fade", &Transition::fade);
}

void AnimatorController::Motion::Reflect(Type<Motion>& type) {
    type.Shorthand([](Motion& motion, const Value& data, const Resolver& resolver) {
        const Value::List& items = data.AsList();
        if (items.size() != 2 || items[1].IsNull()) throw ValueError("a motion is [threshold, clip]");
        ReadValue(motion.threshold, items[0]);
        ReadValue(motion.clip, items[1], resolver);
    });
}

void AnimatorController::State::Reflect(Type<State>& type) {
    type.Field("name", &State::name);
    type.Field(
        "clip", [](State& state) { return state.motions.size() == 1 ? state.motions[0].clip : nullptr; },
        [](State& state, std::shared_ptr<AnimationClip> clip) {
            // Null is ignored, so that it does not wipe motions given through "clips".
            if (clip) state.motions = {{0.0f, std::move(clip)}};
        });
    type.Field("blend", &State::blend);
    type.Field("clips", &State::motions);
    type.Field("speed", &State::speed);
    type.Field("randomStart", &State::randomStart);
    type.Field("transitions", &State::transitions);
    type.Field("behaviours", &State::behaviours);
}

void AnimatorController::Reflect(Type<AnimatorController>& type) {
    type.Mark(AssetFiles("animators"));
    type.Field("parameters", &AnimatorController::parameters);
    type.Field("states", &AnimatorController::states);
    type.Field("anyState", &AnimatorController::anyState);
}

void AnimatorController::OnAfterDeserialize() {
    if (states.empty()) throw ValueError("an animator needs a state");
    Link(anyState);
    for (State& state : states) {
        Link(state.transitions);
        // The animator uses behaviours and clips without testing for null, so empty entries are
        // dropped here.
        std::erase(state.behaviours, nullptr);
        std::erase_if(state.motions, [](const Motion& motion) { return !motion.clip; });
        // `Animator::BlendOf` walks the thresholds upwards and needs them in order.
        std::ranges::stable_sort(state.motions, {}, &Motion::threshold);
        // Counted after the erasing, so a state left with one motion needs no "blend".
        if (state.motions.size() > 1) state.blendParameter = ParameterIndex(state.blend);
    }
}

std::size_t AnimatorController::StateIndex(std::string_view stateName) const {
    return IndexOf(states, stateName, "state");
}

std::size_t AnimatorController::ParameterIndex(std::string_view parameterName) const {
    return IndexOf(parameters, parameterName, "parameter");
}

AnimatorController::Condition AnimatorController::ParseCondition(const std::string& text) const {
    if (text.starts_with('!')) return {ParameterIndex(text.substr(1)), '='};
    // Without a space the whole text is a name, so "speed>1" is looked up as a parameter. The
    // operand keeps its default here, as it does after a leading '!'.
    if (text.find(' ') == text.npos) return {ParameterIndex(text), '!'};

    std::istringstream words(text);
    std::string parameter, comparison;
    float operand = 0.0f;
    // `eof` demands that the number ends the text: "speed > 1" passes, "speed > 1 2" does not.
    const bool isWhole = words >> parameter >> comparison >> operand && words.eof();
    if (!isWhole || (comparison != "<" && comparison != ">" && comparison != "==" && comparison != "!=")) {
        throw ValueError(fmt::format("\"{}\" is no condition", text));
    }
    // The first character is enough for `Holds`: "==" becomes '=' and "!=" becomes '!'.
    return {ParameterIndex(parameter), comparison[0], operand};
}

void AnimatorController::Link(std::vector<Transition>& transitions) const {
    for (Transition& transition : transitions) {
        transition.target = StateIndex(transition.to);
        // Cleared so that linking again does not add the conditions twice.
        transition.conditions.clear();
        for (const std::string& text : transition.when) transition.conditions.push_back(ParseCondition(text));
    }
}

}  // namespace Engine
