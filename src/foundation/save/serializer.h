#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/xml.h"
#include "foundation/orvane.h"

namespace Orvane::SaveSystem::Serializer {

/// The record as the XML document of a `type`. Throws `ValueError` unless that is its class or a base of it.
template <class T>
std::string Serialize(T& toSerialize, const TypeInfo& type) {
    const Slot record = SlotOf(toSerialize);
    if (!record.type->IsA(type)) throw ValueError(record.type->name + " is no " + type.name);
    return Xml::WriteRecord({&type, record.type->Upcast(record.address, type)});
}

/// Throws `ValueError` for text that is no document of this class.
template <class T>
std::shared_ptr<T> Deserialize(std::string_view toDeserialize) {
    auto record = std::make_shared<T>();
    Xml::ReadRecord(SlotOf(*record), toDeserialize);
    return record;
}

}  // namespace Orvane::SaveSystem::Serializer
