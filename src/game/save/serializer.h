#pragma once

#include "foundation/save/serializer.h"
#include "game/tollan.h"

/// The toolkit's serializer, for records that are plain values.
namespace Tollan::Serializer {

template <class T>
std::string Serialize(T record) {
    return Orvane::SaveSystem::Serializer::Serialize(record, TypeOf<T>());
}

/// Throws `ValueError` for text that is no document of this class.
template <class T>
T Deserialize(std::string_view text) {
    return std::move(*Orvane::SaveSystem::Serializer::Deserialize<T>(text));
}

}  // namespace Tollan::Serializer
