/*
 * Reads, writes, copies and enters records by walking their described fields, bases included.
 * Fields are reached through their `access` callback, which may hand out a temporary that a setter
 * stores afterwards, so the work on a value happens inside the callback. Hooks frame the walk:
 * `beforeSave` runs before the source is read, `afterLoad` once the target is filled.
 */
#include <fmt/format.h>

#include "engine/reflect/type.h"

namespace Engine {
namespace {

// `holder` points at the part of the record whose class declares the field, as `access` expects; a
// null `field` means that none was found.
struct BoundField {
    const FieldInfo* field = nullptr;
    void* holder = nullptr;
};

/// A field of a subclass hides one of the same name in a base.
BoundField FindField(const TypeInfo& type, void* record, std::string_view name) {
    for (const FieldInfo& field : type.fields) {
        if (field.name == name) return {&field, record};
    }
    for (const TypeInfo::Base& base : type.bases) {
        // Bases are searched depth first in their listed order, and the first match wins. `upcast`
        // shifts the address to the base part, which matters with several bases.
        if (const BoundField found = FindField(*base.type, base.upcast(record), name); found.field)
            return found;
    }
    return {};
}

// Visits base fields before those of the class itself. `twin` is a second record of the same type,
// moved through the bases in step with `record` so that `visit` gets matching parts; `Write` needs
// no second record and passes the same one twice.
template <class Visitor>
void ForEachStoredField(const TypeInfo& type, void* record, void* twin, const Visitor& visit) {
    for (const TypeInfo::Base& base : type.bases) {
        ForEachStoredField(*base.type, base.upcast(record), base.upcast(twin), visit);
    }
    for (const FieldInfo& field : type.fields) {
        if (field.stored) visit(field, record, twin);
    }
}

void ReadField(Slot record, std::string_view name, const Value& value, const Resolver& resolver) {
    const auto [field, holder] = FindField(*record.type, record.address, name);
    if (!field && resolver.skipsUnknownFields) return;
    if (!field) throw ValueError(fmt::format("is no field of {}", record.type->name));
    const Codec& codec = *field->type().codec;
    // With a getter and a setter, the codec reads over a copy of the current value, which then
    // goes to the setter. If x = 1 and y = 2, the value {x: 5} calls the setter with x = 5 and y =
    // 2.
    field->access(holder, Access::Modify, [&](void* target) { codec.Read(target, value, resolver); });
}

/// With `isTyped`, the key "type" names the class, and a field of that name is written "type_".
void ReadRecord(Slot record, const Value& value, bool isTyped, const Resolver& resolver) {
    const TypeInfo& type = *record.type;
    // A map is read by field even where a shorthand exists, so both forms work for such a type.
    if (!value.IsMap() && type.readShorthand) {
        type.readShorthand(record.address, value, resolver);
    } else {
        for (const auto& member : value.AsMap()) {
            const std::string_view key = member.first;
            // The class has been chosen by now, so the key is not looked up as a field. {type:
            // "Trap", type_: 3} thus sets the field "type" to 3.
            if (isTyped && key == "type") continue;
            InMember(key, [&] { ReadField(record, key == "type_" ? "type" : key, member.second, resolver); });
        }
    }
    // Runs after both forms of input, and again whenever a later partial read changes the record.
    // It is not reached when a field throws.
    if (type.afterLoad) type.afterLoad(record.address);
}

class RecordCodec final : public Codec {
public:
    explicit RecordCodec(const TypeInfo& type) : type(type) {}

    void Read(void* target, const Value& value, const Resolver& resolver) const override {
        // Here the class is fixed by the codec, so "type" is an ordinary field name.
        ReadRecord({&type, target}, value, false, resolver);
    }

    Value Write(void* source) const override {
        // Comes first because the hook may update the fields that the shorthand or the walk below
        // then reads.
        if (type.beforeSave) type.beforeSave(source);
        if (type.writeShorthand) return type.writeShorthand(source);
        Value::Map members;
        ForEachStoredField(type, source, source, [&](const FieldInfo& field, void* holder, void*) {
            field.access(holder, Access::Inspect, [&](void* value) {
                members.emplace_back(field.name, field.type().codec->Write(value));
            });
        });
        return members;
    }

    void Copy(void* target, void* source, Remap remap) const override {
        // This way out skips both hooks and does not use `remap`.
        if (type.assign) return type.assign(target, source);
        if (type.beforeSave) type.beforeSave(source);
        ForEachStoredField(type, target, source, [&](const FieldInfo& field, void* copy, void* original) {
            // The accesses are nested because `from` may be a temporary that exists just while the
            // outer callback runs. The target's setter, if there is one, is called after the inner
            // `Copy` has filled `to`.
            field.access(original, Access::Inspect, [&](void* from) {
                field.access(copy, Access::Modify,
                             [&](void* to) { field.type().codec->Copy(to, from, remap); });
            });
        });
        if (type.afterLoad) type.afterLoad(target);
    }

    void Enter(void* record, std::string_view member, Access access,
               FunctionRef<void(Slot)> visit) const override {
        const BoundField found = FindField(type, record, member);
        if (!found.field) throw ValueError(fmt::format("{} has no field \"{}\"", type.name, member));
        // The slot may point at a temporary, so `visit` must not keep its address. Under
        // `Access::Modify` a setter stores the change after `visit` returns.
        found.field->access(found.holder, access, [&](void* value) { visit({&found.field->type(), value}); });
    }

private:
    const TypeInfo& type;
};

}  // namespace

std::unique_ptr<Codec> MakeRecordCodec(const TypeInfo& type) {
    return std::make_unique<RecordCodec>(type);
}

void ReadTypedRecord(Slot record, const Value& description, const Resolver& resolver) {
    ReadRecord(record, description, true, resolver);
}

}  // namespace Engine
