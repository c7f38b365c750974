/*
 * Reaches values and methods by name. A path is walked one member at a time through the codecs,
 * and the slot at its end is handed to a callback that reads or writes it. Methods are looked up
 * by name and argument count, then called on the target.
 */
#include "engine/reflect/access.h"

#include <fmt/format.h>

namespace Engine {

void VisitPath(Slot root, std::string_view path, Access access, FunctionRef<void(Slot)> visit) {
    if (path.empty()) return visit(root);
    // For "skins.0" the member is "skins" and the rest "0". With no dot left, the min keeps substr
    // within the path and the rest is empty, which ends the recursion.
    const std::string_view member = path.substr(0, path.find('.'));
    const std::string_view rest = path.substr(std::min(path.size(), member.size() + 1));
    root.type->codec->Enter(root.address, member, access, [&](Slot inner) {
        InMember(member, [&] { VisitPath(inner, rest, access, visit); });
    });
}

Value GetPath(Slot root, std::string_view path) {
    Value value;
    // Written inside the visit, because a slot may point at something that lasts no longer, such
    // as the count of a list.
    VisitPath(root, path, Access::Inspect, [&](Slot slot) { value = slot.type->codec->Write(slot.address); });
    return value;
}

void SetPath(Slot root, std::string_view path, const Value& value, const Resolver& resolver) {
    VisitPath(root, path, Access::Modify,
              [&](Slot slot) { slot.type->codec->Read(slot.address, value, resolver); });
}

FoundMethod FindMethod(const TypeInfo& type, FunctionRef<bool(const MethodInfo&)> accept) {
    // A type's own methods come first, so they hide those of its bases that would also be
    // accepted.
    for (const MethodInfo& method : type.methods) {
        if (accept(method)) return {&type, &method};
    }
    for (const TypeInfo::Base& base : type.bases) {
        if (const FoundMethod found = FindMethod(*base.type, accept)) return found;
    }
    return {};
}

FoundMethod FindMethod(const TypeInfo& type, std::string_view name, std::size_t parameterCount) {
    return FindMethod(type, [&](const MethodInfo& method) {
        return method.name == name && method.parameters.size() == parameterCount;
    });
}

Value CallMethod(Slot target, std::string_view name, std::span<const Value> arguments,
                 const Resolver& resolver) {
    const FoundMethod found = FindMethod(*target.type, name, arguments.size());
    if (!found) {
        throw ValueError(fmt::format("{} has no method \"{}\" with {} parameters", target.type->name, name,
                                     arguments.size()));
    }
    if (found.method->isStatic) return found.method->call(nullptr, arguments, resolver);
    if (!target.address)
        throw ValueError(fmt::format("there is no {} to call {} on", target.type->name, name));
    // The method expects the address of the part that declares it, which can differ from the
    // object's own address.
    return found.method->call(target.type->Upcast(target.address, *found.declaring), arguments, resolver);
}

}  // namespace Engine
