/*
 * Converts a stored int in place, which must happen before a DoublePreferenceField of that name is
 * made, as its Load rejects an int.
 */
#include "foundation/save/preference_fields.h"

#include "engine/device/preferences.h"

namespace Orvane::SaveSystem {

void DoublePreferenceField::MigrateFromInt(const std::string& fieldName) {
    using StringExtensions::Binarise;
    if (const std::optional<StoredValue> stored = ReadStored(fieldName)) {
        Preferences::Set(Binarise(fieldName), Binarise(static_cast<double>(IntegerOf(*stored))));
    }
}

}  // namespace Orvane::SaveSystem
