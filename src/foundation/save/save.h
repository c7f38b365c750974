#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/device/device.h"
#include "foundation/save/base_data.h"
#include "foundation/save/serializer.h"

namespace Orvane::SaveSystem {

/// Keeps a whole record under one key of the preferences, as XML. Nothing here flushes.
class Save {
public:
    static constexpr const char* KEYNAME = "SAVE";

    /// The stored record, or else a new one that is stored at once; it becomes the current record. A stored
    /// text that cannot be read is logged and kept under the key + ".damaged".
    template <std::derived_from<BaseData> T>
    static std::shared_ptr<T> Load(const std::function<void()>& whenLoad = {},
                                   const std::string& keyName = KEYNAME) {
        m_SaveType = &TypeOf<T>();
        std::shared_ptr<T> record;
        const bool wasRead =
            ReadStored(keyName, [&](std::string_view text) { record = Serializer::Deserialize<T>(text); });
        if (!wasRead) {
            record = std::make_shared<T>();
            record->version = Product::Version();
            Store(*record, keyName);
        }
        BaseData::SetInstance(record);
        if (whenLoad) whenLoad();
        onLoaded->Raise();
        return record;
    }

    /// Hands the stored text to `read`. False when there is none, or when `read` throws `ValueError`: the
    /// text is then set aside as by `Load`.
    static bool ReadStored(const std::string& keyName, FunctionRef<void(std::string_view)> read);

    /// Writes it as an `m_SaveType` if it is one, and otherwise as its own class.
    static void Store(BaseData& data, const std::string& keyName = KEYNAME);

    static void Delete(const std::string& keyName = KEYNAME);
    static void DeleteKey(const std::string& keyName = KEYNAME) { Delete(keyName); }

    static inline ClassWide<const TypeInfo*> m_SaveType;  ///< The class that was loaded last.
    static inline ClassWide<Event<>> onLoaded;
};

}  // namespace Orvane::SaveSystem
