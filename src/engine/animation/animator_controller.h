#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Engine {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    static void Reflect(Type<AnimatorParameter>& type);

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  ///< A bool or a trigger is set by anything but 0.
};

/// Code attached to a state. Like its controller, it is shared by every animator that uses it.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// A state machine of clips, from data/animators. It begins in its first state.
class AnimatorController : public Asset {
public:
    struct Condition {
        bool Holds(float value) const;

        std::size_t parameter = 0;
        char comparison = '!';  ///< The first character of <, >, == or !=.
        float operand = 0.0f;
    };

    struct Transition {
        static void Reflect(Type<Transition>& type);

        std::string to;
        std::vector<std::string> when;  ///< All must hold: "Dancing", "!Dancing", "Speed > 0.1".
        float fade = 0.0f;              ///< Seconds.

        std::size_t target = 0;
        std::vector<Condition> conditions;
    };

    /// A clip, and the value of the state's blend parameter at which it plays alone.
    struct Motion {
        static void Reflect(Type<Motion>& type);

        float threshold = 0.0f;
        std::shared_ptr<AnimationClip> clip;
    };

    struct State {
        static void Reflect(Type<State>& type);

        std::string name;
        std::string blend;  ///< The parameter that chooses between several motions.
        std::vector<Motion> motions;
        float speed = 1.0f;
        /// Unless `Play` says where, it starts anywhere: a crowd falls out of step.
        bool randomStart = false;
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

        std::size_t blendParameter = 0;
    };

    static void Reflect(Type<AnimatorController>& type);
    void OnAfterDeserialize();

    /// Throws `ValueError` for an unknown name.
    std::size_t StateIndex(std::string_view stateName) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<State> states;
    std::vector<Transition> anyState;  ///< Tried before the current state's own.

private:
    std::size_t ParameterIndex(std::string_view parameterName) const;
    Condition ParseCondition(const std::string& text) const;
    void Link(std::vector<Transition>& transitions) const;
};

}  // namespace Engine
