#pragma once

#include "foundation/orvane.h"

namespace Orvane::Programming::Serialization {

/// A bool for lists that are fields: `std::vector<bool>` cannot be reflected, having no addressable items.
struct StoredBool {
    static void Reflect(Type<StoredBool>& type) {
        type.Field("value", &StoredBool::value);
        type.Shorthand([](StoredBool& flag, const Value& value, const Resolver&) { flag = value.AsBool(); },
                       [](const StoredBool& flag) { return Value(flag.value); });
    }

    StoredBool(bool value = false) : value(value) {}
    operator bool() const { return value; }

    bool value;
};

}  // namespace Orvane::Programming::Serialization
