/*
 * Keeps the type descriptions of the process in one registry and answers questions about
 * inheritance by walking the bases each one lists. NewTypeInfo adds a description with only a
 * name, its caller fills it through AddBase, AddField and AddMethod, and FindTypeInfo finds it
 * again by C++ type. The plain Resolver and Codec::Enter refuse with a ValueError, so a subclass
 * overrides only what it supports.
 */
#include "engine/reflect/type_info.h"

#include <fmt/format.h>

#include <deque>
#include <typeindex>
#include <unordered_map>

#include "engine/reflect/type.h"

namespace Engine {
namespace {

/// Descriptions never change once made, so they belong to the process and not to a run.
struct Descriptions {
    // A deque does not move its elements when one is added at the end, so the pointers held in
    // byType and by bases stay good.
    std::deque<TypeInfo> all;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Made on first use, so a type described during static initialisation finds the registry ready.
Descriptions& Described() {
    static Descriptions descriptions;
    return descriptions;
}

}  // namespace

// Takes ownership. Copies of an Attributed share their markers.
void Attributed::Adopt(const Attribute* attribute) {
    attributes.emplace_back(attribute);
}

Ref<Object> Resolver::FindObject(const std::string& reference, const TypeInfo&) const {
    throw ValueError(fmt::format("no object can be named here, found \"{}\"", reference));
}

std::shared_ptr<Asset> Resolver::LoadAsset(const std::string& name, const TypeInfo&) const {
    throw ValueError(fmt::format("no asset can be named here, found \"{}\"", name));
}

void Codec::Enter(void*, std::string_view member, Access, FunctionRef<void(Slot)>) const {
    throw ValueError(fmt::format("has no member \"{}\"", member));
}

std::string_view TypeInfo::ShortName() const {
    // Without a dot, rfind gives npos and adding 1 wraps to 0, which leaves the whole name.
    return std::string_view(name).substr(name.rfind('.') + 1);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other ||
           std::any_of(bases.begin(), bases.end(), [&](const Base& base) { return base.type->IsA(other); });
}

// A base part may lie at another address than the whole object, so each level applies its own
// upcast before the search goes on.
void* TypeInfo::Upcast(void* object, const TypeInfo& wanted) const {
    if (this == &wanted) return object;
    for (const Base& base : bases) {
        if (void* part = base.type->Upcast(base.upcast(object), wanted)) return part;
    }
    return nullptr;
}

void TypeInfo::ForEachField(FunctionRef<void(const TypeInfo&, const FieldInfo&)> visit) const {
    for (const Base& base : bases) base.type->ForEachField(visit);
    for (const FieldInfo& field : fields) visit(*this, field);
}

void TypeInfo::AddBase(Base base) {
    bases.push_back(base);
}

// The reference points into a vector, so use it before the next field is added.
FieldInfo& TypeInfo::AddField(std::string_view fieldName, LazyType type, bool stored,
                              FieldInfo::Accessor access) {
    return fields.emplace_back(FieldInfo{{}, std::string(fieldName), type, stored, access});
}

MethodInfo& TypeInfo::AddMethod(std::string_view methodName, bool isStatic,
                                std::initializer_list<LazyType> parameters, MethodInfo::Call call) {
    return methods.emplace_back(MethodInfo{{}, std::string(methodName), isStatic, parameters, call});
}

TypeInfo& NewTypeInfo(const std::type_info& type) {
    TypeInfo& info = Described().all.emplace_back();
    info.name = DottedName(type);
    Described().byType[type] = &info;
    return info;
}

const TypeInfo* FindTypeInfo(const std::type_info& type) {
    const auto found = Described().byType.find(type);
    return found == Described().byType.end() ? nullptr : found->second;
}

void ThrowReadOnly() {
    throw ValueError("is read-only");
}

}  // namespace Engine
