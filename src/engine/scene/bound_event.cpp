/*
 * Turns calls described in data into bindings, and makes those calls when an event is raised.
 * `ReadList` finds the type, the method and the named objects while loading, so that a wrong name
 * fails there. A binding keeps only the names of its type and method, so `Call` looks both up
 * again each time, then settles the argument and the target.
 */
#include "engine/scene/bound_event.h"

#include <fmt/format.h>

#include "engine/core/contains.h"
#include "engine/core/errors.h"
#include "engine/reflect/registry.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Throws for a plain value of the wrong kind, which would otherwise show only at the call.
void CheckPlainValue(const Value& argument, const TypeInfo& parameter) {
    // The results are dropped: these accessors are called for the error they raise on a wrong
    // kind.
    if (parameter.kind == TypeKind::Bool) argument.AsBool();
    if (parameter.kind == TypeKind::Integer) argument.AsInteger();
    if (parameter.kind == TypeKind::Real) argument.AsNumber();
    if (parameter.kind == TypeKind::Text) argument.AsText();
    // An enum may be given as a number or as the name of one of its enumerators.
    if (parameter.kind == TypeKind::Enum && !argument.IsInteger() &&
        !Contains(parameter.enumerators, argument.AsText(), &TypeInfo::Enumerator::name)) {
        throw ValueError(fmt::format("\"{}\" is no {}", argument.AsText(), parameter.name));
    }
}

/// Names become the objects and assets that they stand for. Any other value stays as it is until the call.
Value ResolveArgument(const Value& argument, const TypeInfo& parameter, const Resolver& resolver) {
    if (parameter.kind == TypeKind::Reference) return ResolveObject(argument, parameter.element(), resolver);
    if (parameter.kind == TypeKind::Pointer) return ResolveAsset(argument, parameter.element(), resolver);
    CheckPlainValue(argument, parameter);
    return argument;
}

Binding ReadBinding(const Value& description, const Resolver& resolver) {
    // Rejecting other keys keeps a misspelt "target" from passing as a binding without one.
    for (const auto& [key, member] : description.AsMap()) {
        if (key != "call" && key != "target" && key != "argument")
            throw ValueError("is no part of a binding").Within(key);
    }
    const std::string& call = description.At("call").AsText();
    // Splitting at the last dot lets the type's name hold dots: "A.B.Open" is the method "Open" of
    // "A.B".
    const std::size_t dot = call.rfind('.');
    const TypeInfo& type = Registry::Get(call.substr(0, dot));
    Binding binding{type.name, call.substr(dot + 1)};

    const Value* argument = description.Find("argument");
    const FoundMethod withParameter = FindMethod(type, binding.method, 1);
    // A given argument needs a method with one parameter. Without an argument, a method with one
    // parameter or with none will do.
    if (!withParameter && (argument || !FindMethod(type, binding.method, 0))) {
        throw ValueError(fmt::format("{} has no fitting method \"{}\"", type.name, binding.method));
    }
    if (argument) {
        InMember("argument", [&] {
            binding.argument = ResolveArgument(*argument, withParameter.method->parameters[0](), resolver);
        });
    }
    if (const Value* target = description.Find("target")) {
        // Kept apart from the reference so that a target which has since gone can be told from one
        // never given.
        binding.hasTarget = true;
        InMember("target", [&] { binding.target = ResolveObject(*target, type, resolver); });
    }
    return binding;
}

void Call(const Binding& binding, const Value& eventArgument) {
    if (binding.hasTarget && !binding.target) return;  // Like any listener, it went with its owner.

    const TypeInfo& type = Registry::Get(binding.type);
    std::vector<Value> arguments;
    // The binding's own argument comes first. Without one, a version of the method that takes
    // nothing is preferred, and only if there is none is the event's argument passed.
    if (!binding.argument.IsNull()) {
        arguments.push_back(binding.argument);
    } else if (!FindMethod(type, binding.method, 0)) {
        arguments.push_back(eventArgument);
    }

    Ref<Object> target = binding.target;
    const FoundMethod found = FindMethod(type, binding.method, arguments.size());
    // Searched at each call and not stored in the binding, so the component may differ from one
    // call to the next.
    if (!target && found && !found.method->isStatic) target = Scene::FindComponentPreferringActive(type);
    CallMethod(target ? SlotOf(*target) : Slot{&type}, binding.method, arguments);
}

}  // namespace

void Binding::Reflect(Type<Binding>& type) {
    type.Field("type", &Binding::type);
    type.Field("method", &Binding::method);
    type.Field("hasTarget", &Binding::hasTarget);
    type.Field("target", &Binding::target);
    type.Field("argument", &Binding::argument);
}

std::vector<Binding> Binding::ReadList(const Value& list, const Resolver& resolver) {
    std::vector<Binding> bindings;
    for (const Value& description : list.AsList()) {
        // The count of bindings read so far is the index of this one, so an error in the third is
        // placed under "2".
        InMember(std::to_string(bindings.size()),
                 [&] { bindings.push_back(ReadBinding(description, resolver)); });
    }
    return bindings;
}

// Works on its own copy of the list, so a call that changes the event's bindings does not disturb
// the loop.
void Binding::CallAll(std::vector<Binding> bindings, const Value& eventArgument) {
    for (const Binding& binding : bindings)
        Guarded(binding.target.Get(), [&] { Call(binding, eventArgument); });
}

}  // namespace Engine
