/*
 * Calls methods by name on scene objects through reflection. For each stored call, the target is
 * resolved through the director, the argument is built from the mode, and a method that matches
 * both name and argument is looked up and run. A separate pass gives references that share a key
 * keys of their own, so that each can be bound apart.
 */
#include "ui/screens/events/event_with_scene_references.h"

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/reflect/access.h"
#include "engine/reflect/registry.h"
#include "foundation/debug.h"

namespace Orvane::UI::TimelineAnimations {
namespace {

using Call = EventWithSceneReferences::Call;

/// What a call passes: nothing, or one value with its type. For an object, that is the class referred to.
struct Argument {
    // Null exactly when `values` is empty; `Takes` relies on that.
    const TypeInfo* type = nullptr;
    Value::List values;
};

Argument ObjectArgument(const EventWithSceneReferences::Arguments& arguments,
                        const TimelineDirector& context) {
    const TypeInfo& type = Registry::Get(arguments.m_ObjectArgumentAssemblyTypeName);
    Ref<Object> object = arguments.m_ObjectArgument.Resolve(context);
    // A whole scene object stands for its component when the named class is not one that a scene
    // object is: with an image class named, its image component is passed.
    if (const auto whole = object.As<SceneObject>(); whole && !TypeOf<SceneObject>().IsA(type)) {
        object = whole->GetComponent(type);
    }
    // Gives the class named in the data, not the object's own, so methods are matched against the
    // named one.
    return {&type, {Value(object)}};
}

Argument ArgumentOf(const Call& call, const TimelineDirector& context) {
    using Mode = EventWithSceneReferences::ArgumentMode;
    switch (call.m_Mode) {
        case Mode::Object:
            return ObjectArgument(call.m_Arguments, context);
        case Mode::Int:
            return {&TypeOf<int>(), {call.m_Arguments.m_IntArgument}};
        case Mode::Float:
            return {&TypeOf<float>(), {call.m_Arguments.m_FloatArgument}};
        case Mode::String:
            return {&TypeOf<std::string>(), {call.m_Arguments.m_StringArgument}};
        case Mode::Bool:
            return {&TypeOf<bool>(), {call.m_Arguments.m_BoolArgument}};
        default:
            return {};
    }
}

bool Takes(const MethodInfo& method, const Argument& argument) {
    if (method.parameters.size() != argument.values.size()) return false;
    // The counts already agree, so no argument means no parameters, and `front()` below is not
    // reached.
    if (!argument.type) return true;
    const TypeInfo& parameter = method.parameters.front()();
    // The match is exact, with no conversion: an int does not fit a float parameter. A reference
    // parameter is compared by the class it refers to.
    return argument.type == (parameter.kind == TypeKind::Reference ? &parameter.element() : &parameter);
}

}  // namespace

void EventWithSceneReferences::Arguments::Reflect(Type<Arguments>& type) {
    type.Field("m_IntArgument", &Arguments::m_IntArgument);
    type.Field("m_FloatArgument", &Arguments::m_FloatArgument);
    type.Field("m_StringArgument", &Arguments::m_StringArgument);
    type.Field("m_ObjectArgumentAssemblyTypeName", &Arguments::m_ObjectArgumentAssemblyTypeName);
    type.Field("m_BoolArgument", &Arguments::m_BoolArgument);
    type.Field("m_ObjectArgument", &Arguments::m_ObjectArgument);
}

void Call::Reflect(Type<Call>& type) {
    type.Field("m_Target", &Call::m_Target);
    type.Field("m_MethodName", &Call::m_MethodName);
    type.Field("m_Mode", &Call::m_Mode);
    type.Field("m_Arguments", &Call::m_Arguments);
}

void Call::Invoke(const TimelineDirector& context) const {
    const Slot target = SlotOf(*m_Target.Resolve(context));
    const Argument argument = ArgumentOf(*this, context);
    const FoundMethod found = FindMethod(*target.type, [&](const MethodInfo& method) {
        return method.name == m_MethodName && !method.isStatic && Takes(method, argument);
    });
    if (!found) throw ValueError("there is no such method");
    // The method may come from a base class, so the address is first moved to that base's part of
    // the object.
    found.method->call(target.type->Upcast(target.address, *found.declaring), argument.values, Resolver());
}

void Call::UnlinkDuplicateReferences(TimelineDirector& director, ReferenceKeys& keys) {
    for (SceneReference<Object>* reference : {&m_Target, &m_Arguments.m_ObjectArgument}) {
        // The first user of a key keeps it and later ones count as shared: with the same key on
        // target and argument, the argument gets a new one. Empty keys are left alone.
        const bool isShared = !keys.insert(reference->key).second && !reference->key.empty();
        if (isShared) *reference = DuplicateExposedReference(director, keys, *reference);
    }
}

SceneReference<Object> Call::DuplicateExposedReference(TimelineDirector& director, ReferenceKeys& keys,
                                                       const SceneReference<Object>& reference) {
    std::string key = Engine::Random::NewGuid();
    std::erase(key, '-');
    // The new key leads to the same object as the old one, so the call acts as before.
    director.references.emplace(key, reference.Resolve(director));
    keys.insert(key);
    return {.key = key};
}

void EventWithSceneReferences::Reflect(Type<EventWithSceneReferences>& type) {
    type.Field("m_Calls", &EventWithSceneReferences::m_Calls);
}

void EventWithSceneReferences::Invoke(const TimelineDirector& context) const {
    for (const Call& call : m_Calls) {
        try {
            call.Invoke(context);
        } catch (const LoadError&) {
            // Ends the whole event, whereas after the failures below the next call still runs.
            throw;
        } catch (const std::exception&) {
            Debug::LogErrorCat("[UTA] Error while playing event method ", call.m_MethodName, " on object ",
                               call.m_Target.key);
        }
    }
}

void EventWithSceneReferences::UnlinkDuplicateReferences(TimelineDirector& director, ReferenceKeys& keys) {
    // The same `keys` serves all the calls, so sharing is found between calls as well as within
    // one.
    for (Call& call : m_Calls) call.UnlinkDuplicateReferences(director, keys);
}

}  // namespace Orvane::UI::TimelineAnimations
