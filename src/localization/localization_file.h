#pragma once

#include <string>

#include "engine/core/asset.h"
#include "foundation/collections/serializable_dictionary.h"

namespace Orvane::Localization {

using LocalizationDictionary = Programming::Serialization::StringStringDictionary;

/// The texts of one language, by id: data/settings/Localization/LANGUAGE.json.
class LocalizationFile : public Asset {
public:
    static void Reflect(Type<LocalizationFile>& type);

    /// A backslash and an "n" in the stored text give a line break. Throws `std::out_of_range` for an unknown
    /// id.
    std::string GetStringByID(const std::string& id) const;

    void EmptyDictionary() { m_Dictionary.Clear(); }
    void AddDictionaryEntry(std::string id, std::string value) {
        m_Dictionary.Add(std::move(id), std::move(value));
    }

private:
    LocalizationDictionary m_Dictionary;
};

}  // namespace Orvane::Localization
