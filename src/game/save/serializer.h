#pragma once

#include "engine/reflect/xml.h"
#include "game/tollan.h"

namespace Tollan::Serializer {

template <class T>
std::string Serialize(T record) {
    return Xml::WriteRecord(SlotOf(record));
}

/// Throws `ValueError` for text that is no document of this class.
template <class T>
T Deserialize(std::string_view text) {
    T record;
    Xml::ReadRecord(SlotOf(record), text);
    return record;
}

}  // namespace Tollan::Serializer
