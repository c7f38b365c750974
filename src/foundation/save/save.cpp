/*
 * Writes records to the preferences and hands their text back for reading. Text that `read`
 * rejects with a ValueError is copied to a second key before the caller can overwrite the first.
 */
#include "foundation/save/save.h"

#include <fmt/format.h>

#include "engine/device/preferences.h"
#include "foundation/debug.h"

namespace Orvane::SaveSystem {
namespace {

/// Whatever else the key held moves on to a numbered key: it may be the only copy of the player's progress.
void SetKeepingEarlier(const std::string& key, const std::string& text) {
    // If "SAVE.damaged" holds A and B arrives, A moves to "SAVE.damaged-2", or the next free
    // number. Equal text is not copied again.
    if (const auto earlier = Preferences::Get(key); earlier && earlier != text) {
        int number = 2;
        while (Preferences::Has(fmt::format("{}-{}", key, number))) ++number;
        Preferences::Set(fmt::format("{}-{}", key, number), *earlier);
    }
    Preferences::Set(key, text);
}

}  // namespace

void Save::Store(BaseData& data, const std::string& keyName) {
    const TypeInfo& own = *SlotOf(data).type;
    // A record derived from the loaded class is written as that class, so that the same Load can
    // read it back. Before the first Load the pointer is null and the record's own class is used.
    const TypeInfo& type = m_SaveType && own.IsA(*m_SaveType) ? *m_SaveType : own;
    Preferences::Set(keyName, Serializer::Serialize(data, type));
}

void Save::Delete(const std::string& keyName) {
    Preferences::Delete(keyName);
}

bool Save::ReadStored(const std::string& keyName, FunctionRef<void(std::string_view)> read) {
    const std::optional<std::string> text = Preferences::Get(keyName);
    if (!text) return false;
    try {
        read(*text);
        return true;
    } catch (const ValueError& error) {
        const std::string damagedKey = keyName + ".damaged";
        Debug::LogErrorCat("The record ", keyName, " cannot be read and is kept as ", damagedKey, ": ",
                           error.what());
        SetKeepingEarlier(damagedKey, *text);
        return false;
    }
}

}  // namespace Orvane::SaveSystem
