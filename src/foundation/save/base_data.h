#pragma once

#include <memory>
#include <string>

#include "foundation/orvane.h"

namespace Orvane::SaveSystem {

/// Base of a game's save record. The one that was made or loaded last is the current record; once it is
/// gone, the one that was loaded is current again.
class BaseData : public Object {
public:
    static void Reflect(Type<BaseData>& type);

    /// Throws when there is no current record.
    static BaseData& Instance();
    /// Makes it the current record, and keeps it until another takes its place here.
    static void SetInstance(std::shared_ptr<BaseData> record);
    /// Null when there is no current record. Throws `std::bad_cast` when it is no `T`.
    template <class T>
    static T* GetInstance() {
        return Current() ? &dynamic_cast<T&>(Instance()) : nullptr;
    }

    BaseData();

    std::string version = "0.0.0";  ///< Of the application that made or last stored it.
    int coins = 0;
    bool firstConnection = false;
    bool vibrations = true;
    bool sounds = true;

private:
    static BaseData* Current() { return _Instance ? _Instance.Get().Get() : kept.Get().get(); }

    static inline ClassWide<Ref<BaseData>> _Instance;
    static inline ClassWide<std::shared_ptr<BaseData>> kept;
};

class LevelBasedData : public BaseData {
public:
    static void Reflect(Type<LevelBasedData>& type);

    int level = 0;

protected:
    LevelBasedData() = default;
};

}  // namespace Orvane::SaveSystem
