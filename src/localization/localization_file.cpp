/*
 * Looks up a stored text by its id and turns its written line breaks into real ones.
 */
#include "localization/localization_file.h"

#include "engine/core/text.h"

namespace Orvane::Localization {

void LocalizationFile::Reflect(Type<LocalizationFile>& type) {
    type.Field("m_Dictionary", &LocalizationFile::m_Dictionary);
}

std::string LocalizationFile::GetStringByID(const std::string& id) const {
    const std::string* text = m_Dictionary.TryGetValue(id);
    if (!text) throw std::out_of_range("Could not find entry with id " + id);
    // The stored text itself stays as it is.
    return ReplaceAll(*text, "\\n", "\n");
}

}  // namespace Orvane::Localization
