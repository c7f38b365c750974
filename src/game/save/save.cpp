/*
 * Moves the player's record between memory and one preferences key. Loading starts from the
 * defaults and stores them at once if nothing was read.
 */
#include "game/save/save.h"

#include <optional>

#include "engine/device/preferences.h"
#include "engine/reflect/value.h"
#include "foundation/save/save.h"
#include "game/save/serializer.h"

namespace Tollan {

void Save::Load(const std::function<void()>& whenLoad) {
    data = Data();
    const bool wasRead = Orvane::SaveSystem::Save::ReadStored(
        keyName, [](std::string_view text) { data = Serializer::Deserialize<Data>(text); });
    loaded = true;
    if (!wasRead) Store();
    if (whenLoad) whenLoad();
}

void Save::Store() {
    // Listeners change this copy, so what they add is stored without altering the record in
    // memory.
    Data record = data.Get();
    onStoring->Raise(record);
    Preferences::Set(keyName, Serializer::Serialize(std::move(record)));
}

void Save::DeleteKey(const std::string& key) {
    Preferences::Delete(key);
}

}  // namespace Tollan
