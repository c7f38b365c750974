/*
 * Tracks the current save record through two statics: `_Instance` only refers to the newest
 * record, while `kept` owns the one given to SetInstance.
 */
#include "foundation/save/base_data.h"

namespace Orvane::SaveSystem {

void BaseData::Reflect(Type<BaseData>& type) {
    type.Field("version", &BaseData::version);
    type.Field("coins", &BaseData::coins);
    type.Field("firstConnection", &BaseData::firstConnection);
    type.Field("vibrations", &BaseData::vibrations);
    type.Field("sounds", &BaseData::sounds);
}

BaseData& BaseData::Instance() {
    if (!Current()) throw std::logic_error("No class inherit from BaseData");
    return *Current();
}

void BaseData::SetInstance(std::shared_ptr<BaseData> record) {
    // This must come before the move, which leaves `record` null.
    _Instance = record.get();
    kept = std::move(record);
}

// Even a record that is still being read in becomes current here.
BaseData::BaseData() {
    _Instance = this;
}

void LevelBasedData::Reflect(Type<LevelBasedData>& type) {
    type.Base<BaseData>();
    type.Field("level", &LevelBasedData::level);
}

}  // namespace Orvane::SaveSystem
