#include "game/save/save.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/reflect/value.h"
#include "game/save/serializer.h"

namespace Tollan {

void Save::Load(const std::function<void()>& whenLoad) {
    const std::optional<Data> stored = Read();
    data = stored.value_or(Data());
    loaded = true;
    if (!stored) Store();
    if (whenLoad) whenLoad();
}

void Save::Store() {
    Data record = data.Get();
    onStoring->Raise(record);
    Preferences::Set(keyName, Serializer::Serialize(std::move(record)));
}

void Save::DeleteKey(const std::string& key) {
    Preferences::Delete(key);
}

std::optional<Data> Save::Read() {
    const std::optional<std::string> text = Preferences::Get(keyName);
    if (!text) return std::nullopt;
    try {
        return Serializer::Deserialize<Data>(*text);
    } catch (const ValueError& error) {
        Log::Error(fmt::format("The saved record is damaged, and is kept under \"{}\": {}", damagedKeyName,
                               error.what()));
        Preferences::Set(damagedKeyName, *text);
        return std::nullopt;
    }
}

}  // namespace Tollan
