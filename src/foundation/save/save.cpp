#include "foundation/save/save.h"

#include "engine/device/preferences.h"
#include "foundation/debug.h"

namespace Orvane::SaveSystem {

void Save::Store(BaseData& data, const std::string& keyName) {
    const TypeInfo& own = *SlotOf(data).type;
    const TypeInfo& type = m_SaveType && own.IsA(*m_SaveType.Get()) ? *m_SaveType.Get() : own;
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
        Preferences::Set(damagedKey, *text);
        return false;
    }
}

}  // namespace Orvane::SaveSystem
