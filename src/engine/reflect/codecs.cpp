/*
 * Holds the parts of the codecs that do not depend on the element's static type. Lists, maps and
 * nullable holders read, write, copy and enter their contents through the element's own codec, so
 * nested data is handled by recursion. The resolving functions turn text into objects or assets
 * and check that the result has the wanted type. For a nullable holder, writing and reading agree
 * on a "type" entry that names a derived type.
 */
#include "engine/reflect/codecs.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/reflect/registry.h"

namespace Engine {
namespace {

// The cast only satisfies SlotOf; the object is asked for its type and not changed.
void RequireA(const Object& object, const TypeInfo& type) {
    if (!SlotOf(const_cast<Object&>(object)).type->IsA(type)) {
        throw ValueError(fmt::format("{} is no {}", object.Describe(), type.name));
    }
}

void VisitCount(std::size_t size, Access access, FunctionRef<void(Slot)> visit) {
    if (access == Access::Modify) ThrowReadOnly();
    // The count lives in a local, so the slot is valid only during the visit. That is also why a
    // change is refused: it would be lost.
    int count = static_cast<int>(size);
    visit(SlotOf(count));
}

}  // namespace

Slot DynamicSlot(const std::type_info& wholeType, void* whole, Slot part) {
    const TypeInfo* type = FindTypeInfo(wholeType);
    // The type and address are replaced together, as the whole may start elsewhere than the part.
    // If the whole type is unknown or unrelated, the part is shown as it is.
    return type && type->IsA(*part.type) ? Slot{type, whole} : part;
}

void* CreateAs(const TypeInfo& type, const TypeInfo& base) {
    if (!type.IsA(base)) throw ValueError(fmt::format("{} is no {}", type.name, base.name));
    if (!type.create) throw ValueError(fmt::format("a {} cannot be created", type.name));
    // Upcast gives the address of the base part, which a caller may then cast from void* to a
    // pointer to that base.
    return type.Upcast(type.create(), base);
}

Ref<Object> ResolveObject(const Value& value, const TypeInfo& type, const Resolver& resolver) {
    if (value.IsNull()) return {};
    const Ref<Object> object = value.IsText() ? resolver.FindObject(value.AsText(), type) : value.AsObject();
    // A null from the resolver is passed on as null; only an object of the wrong type throws here.
    if (object) RequireA(*object, type);
    return object;
}

std::shared_ptr<Asset> ResolveAsset(const Value& value, const TypeInfo& type, const Resolver& resolver) {
    std::shared_ptr<Asset> asset =
        value.IsText() ? resolver.LoadAsset(value.AsText(), type) : value.AsAsset();
    if (asset) RequireA(*asset, type);
    return asset;
}

void ListCodecBase::Read(void* target, const Value& value, const Resolver& resolver) const {
    const Value::List& items = value.AsList();
    // The list is given its full size first, so that each item exists before it is read into.
    Reset(target, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        InMember(fmt::format_int(i).c_str(),
                 [&] { Element().codec->Read(Item(target, i), items[i], resolver); });
    }
}

Value ListCodecBase::Write(void* source) const {
    Value::List items;
    for (std::size_t i = 0; i < Size(source); ++i) items.push_back(Element().codec->Write(Item(source, i)));
    return items;
}

void ListCodecBase::Copy(void* target, void* source, Remap remap) const {
    Reset(target, Size(source));
    for (std::size_t i = 0; i < Size(source); ++i)
        Element().codec->Copy(Item(target, i), Item(source, i), remap);
}

void ListCodecBase::Enter(void* holder, std::string_view member, Access access,
                          FunctionRef<void(Slot)> visit) const {
    if (member == "count") return VisitCount(Size(holder), access, visit);
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(member.data(), member.data() + member.size(), index);
    // The whole text must be a number: "1x" stops the parse early and fails, and so does "-1", as
    // the index is unsigned. A list of 3 accepts 0 to 2.
    if (error != std::errc() || end != member.data() + member.size() || index >= Size(holder)) {
        throw ValueError(fmt::format("a list of {} has no item \"{}\"", Size(holder), member));
    }
    visit({&Element(), Item(holder, index)});
}

void MapCodecBase::Read(void* target, const Value& value, const Resolver& resolver) const {
    // Nothing is cleared first, so this function leaves keys that the value does not name alone.
    // Copy starts from an emptied map instead.
    for (const auto& member : value.AsMap()) {
        InMember(member.first,
                 [&] { Element().codec->Read(Item(target, member.first), member.second, resolver); });
    }
}

Value MapCodecBase::Write(void* source) const {
    Value::Map members;
    ForEach(source, [&](const std::string& key, void* item) {
        members.emplace_back(key, Element().codec->Write(item));
    });
    return members;
}

void MapCodecBase::Copy(void* target, void* source, Remap remap) const {
    Clear(target);
    ForEach(source, [&](const std::string& key, void* item) {
        Element().codec->Copy(Item(target, key), item, remap);
    });
}

void MapCodecBase::Enter(void* holder, std::string_view member, Access access,
                         FunctionRef<void(Slot)> visit) const {
    void* found = nullptr;
    std::size_t count = 0;
    ForEach(holder, [&](const std::string& key, void* item) {
        ++count;
        if (key == member) found = item;
    });
    // A key called "count" wins over the number of entries.
    if (found) return visit({&Element(), found});
    if (member == "count") return VisitCount(count, access, visit);
    throw ValueError(fmt::format("has no key \"{}\"", member));
}

Value NullableCodec::Write(void* source) const {
    const Slot target = Target(source);
    if (!target.address) return {};
    Value value = target.type->codec->Write(target.address);
    // The type is named only where it differs from the declared one, since RequestedType falls
    // back to that. A value that is not a map has no place for the entry.
    if (target.type == &Element() || !value.IsMap()) return value;

    Value::Map typed{{"type", target.type->name}};
    // A member that is itself called "type" moves to "type_", which leaves "type" free for the
    // type's name. A derived record whose member "type" is 3 is written with its type name under
    // "type" and 3 under "type_".
    for (const auto& [key, member] : value.AsMap()) typed.emplace_back(key == "type" ? "type_" : key, member);
    return typed;
}

void NullableCodec::Enter(void* holder, std::string_view member, Access access,
                          FunctionRef<void(Slot)> visit) const {
    const Slot target = Target(holder);
    // A path cannot lead through an empty holder, and entering does not create an object to fill
    // it.
    if (!target.address) throw ValueError("is not set");
    target.type->codec->Enter(target.address, member, access, visit);
}

const TypeInfo& NullableCodec::RequestedType(const Value& description, bool isPolymorphic) const {
    // Only a map in a polymorphic holder can ask for another type; elsewhere a "type" entry has no
    // effect on the choice.
    const Value* name = isPolymorphic && description.IsMap() ? description.Find("type") : nullptr;
    return name ? Registry::Get(name->AsText()) : Element();
}

void NullableCodec::ReadInto(Slot record, const Value& description, bool isPolymorphic,
                             const Resolver& resolver) {
    // A polymorphic description may carry the extra entries that Write makes, so it is not read as
    // a plain record.
    if (isPolymorphic) return ReadTypedRecord(record, description, resolver);
    record.type->codec->Read(record.address, description, resolver);
}

}  // namespace Engine
