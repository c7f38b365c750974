#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/reflect/type.h"

// Reading, writing and calling by name. What does not exist or does not fit throws `ValueError`.

namespace Engine {

/// A new object of `type`, which is or derives from `T`.
template <class T>
std::unique_ptr<T> Create(const TypeInfo& type) {
    return std::unique_ptr<T>(static_cast<T*>(CreateAs(type, TypeOf<T>())));
}

template <class T>
void ReadValue(T& target, const Value& value, const Resolver& resolver = {}) {
    const Slot slot = SlotOf(target);
    slot.type->codec->Read(slot.address, value, resolver);
}

template <class T>
T FromValue(const Value& value, const Resolver& resolver = {}) {
    T result{};
    ReadValue(result, value, resolver);
    return result;
}

template <class T>
Value ToValue(const T& source) {
    const Slot slot = SlotOf(const_cast<T&>(source));  // A before-save callback may tidy its record.
    return slot.type->codec->Write(slot.address);
}

/// Shows the value at a dotted path, such as "save.skins.0" or "color.a", to `visit`.
void VisitPath(Slot root, std::string_view path, Access access, FunctionRef<void(Slot)> visit);
Value GetPath(Slot root, std::string_view path);
void SetPath(Slot root, std::string_view path, const Value& value, const Resolver& resolver = {});

struct FoundMethod {
    const TypeInfo* declaring = nullptr;
    const MethodInfo* method = nullptr;

    explicit operator bool() const { return method != nullptr; }
};

/// The first method of `type` or of a base that `accept` takes; false when there is none.
FoundMethod FindMethod(const TypeInfo& type, FunctionRef<bool(const MethodInfo&)> accept);
/// The method of `type` or of a base that has this name and number of parameters; false when there is none.
FoundMethod FindMethod(const TypeInfo& type, std::string_view name, std::size_t parameterCount);

/// Calls a method of `target`, whose address may be null for a static one.
Value CallMethod(Slot target, std::string_view name, std::span<const Value> arguments = {},
                 const Resolver& resolver = {});

}  // namespace Engine
