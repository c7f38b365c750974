#pragma once

#include "game/save/data.h"
#include "game/tollan.h"

namespace Tollan {

/// Keeps the player's record in the preferences.
class Save {
public:
    /// A missing record is made and stored. So is a damaged one, after its text has been set aside.
    static void Load(const std::function<void()>& whenLoad = {});
    static bool IsLoaded() { return loaded.Get(); }
    static void Store();
    static void Delete() { DeleteKey(keyName); }
    static void DeleteKey(const std::string& key);

    /// Holds the defaults until `Load`.
    static inline ClassWide<Data> data;
    /// Shows the copy about to be stored to those who hold a reward back for the sake of its animation. They
    /// add it, so that it survives if the game is closed meanwhile.
    static inline ClassWide<Event<Data&>> onStoring;

private:
    static constexpr const char* keyName = "save";

    static inline ClassWide<bool> loaded;
};

}  // namespace Tollan
