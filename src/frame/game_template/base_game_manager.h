#pragma once

#include "foundation/patterns/singleton_behaviour.h"
#include "foundation/save/save.h"

namespace Orvane::GameTemplate {

/// Base of the game manager `T1`, whose record is a `T2`. The game loads the record; this stores it at every
/// pause, resume and quit.
template <class T1, std::derived_from<SaveSystem::BaseData> T2>
class BaseGameManager : public Programming::Patterns::SingletonBehaviour<T1> {
protected:
    void OnApplicationPause(bool /*paused*/) override { PrepareSaveAndStore(); }
    void OnApplicationQuit() override { PrepareSaveAndStore(); }

private:
    static void PrepareSaveAndStore() {
        SaveSystem::BaseData& record = SaveSystem::BaseData::Instance();
        record.version = Product::Version();
        SaveSystem::Save::Store(record);
    }
};

}  // namespace Orvane::GameTemplate
