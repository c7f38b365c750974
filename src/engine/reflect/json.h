#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/access.h"

namespace Engine::Json {

/// Throws `ValueError`, with the line and column, for text that is not JSON.
Value Parse(std::string_view text);
/// A live object is written as its description, an asset as its name.
std::string Format(const Value& value, bool indented = false);

/// Fills a new record by field name. Missing fields keep their defaults and unknown ones are skipped.
template <class T>
T ReadRecord(std::string_view text) {
    Resolver lenient;
    lenient.skipsUnknownFields = true;
    return FromValue<T>(Parse(text), lenient);
}

template <class T>
std::string WriteRecord(const T& record, bool indented = false) {
    return Format(ToValue(record), indented);
}

}  // namespace Engine::Json
