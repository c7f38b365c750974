/*
 * Keeps the key-value pairs in memory and mirrors them in one JSON file. `Open` must come first,
 * since it sets the path and loads the values. `Set` and `Delete` change only memory and raise two
 * flags; `EndFrame` looks at one of them and `Flush` at the other, so a failed write is not
 * repeated every frame but is still owed.
 */
#include "engine/device/preferences.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/class_wide.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/reflect/json.h"

namespace Engine::Preferences {
namespace {

struct Store {
    Path file;
    std::map<std::string, std::string> values;
    // Cleared only by a write that succeeded, or by opening a store anew.
    bool isUnsaved = false;
    bool isUntried = false;       ///< Changed since the last attempt to write.
    bool isFileInTheWay = false;  ///< An unreadable file is still at its place.
};

ClassWide<Store> store;

void MarkChanged() {
    store->isUnsaved = store->isUntried = true;
}

/// Gives the file a name that nothing has yet, and returns that.
Path MoveAside() {
    // The names tried are preferences.json.damaged, then preferences.json.damaged-2, -3 and so on.
    Path aside = store->file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", store->file.string(), number);
    }
    // A failed rename throws a `std::system_error`, which both callers catch, and leaves the flag
    // below set.
    std::filesystem::rename(store->file, aside);
    store->isFileInTheWay = false;
    return aside;
}

void GiveUpOnFile(const std::exception& reason) {
    // Set before the attempt. If the move fails, `Flush` sees the flag and tries again before it
    // writes.
    store->isFileInTheWay = true;
    std::string outcome;
    try {
        outcome = "It is kept as " + MoveAside().string();
    } catch (const std::system_error& error) {
        outcome = "It cannot be moved aside: " + error.code().message();
    }
    Log::Error(fmt::format("{} is unreadable ({}). {}", store->file.string(), reason.what(), outcome));
}

}  // namespace

bool Has(const std::string& key) {
    return store->values.contains(key);
}

std::optional<std::string> Get(const std::string& key) {
    const auto found = store->values.find(key);
    return found == store->values.end() ? std::nullopt : std::optional(found->second);
}

void Set(const std::string& key, std::string value) {
    // A missing key differs from every value, even an empty one, so setting an empty string on a
    // new key does store it.
    if (Get(key) == value) return;
    store->values[key] = std::move(value);
    MarkChanged();
}

void Delete(const std::string& key) {
    if (store->values.erase(key) > 0) MarkChanged();
}

void Flush() {
    if (!store->isUnsaved || HasLoadFailed()) return;
    // Cleared before the attempt: after a failure `EndFrame` stays quiet until the next change,
    // while a direct `Flush` still retries.
    store->isUntried = false;
    try {
        // If this throws, the write below is skipped, and the unreadable file keeps its content.
        if (store->isFileInTheWay) MoveAside();
        WriteFile(store->file, Json::WriteRecord(store->values, true) + "\n");
        store->isUnsaved = false;
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("The preferences were not saved. {}", error.what()));
    }
}

void Open(const Path& folder) {
    store = Store{folder / "preferences.json"};
    try {
        // When reading or parsing throws, nothing is assigned and the store stays empty but
        // usable.
        store->values = Json::ReadRecord<decltype(Store::values)>(ReadFile(store->file));
    } catch (const std::system_error& error) {
        // No file yet is the normal state of a first run, so it is not logged.
        const bool isMissing = error.code() == std::errc::no_such_file_or_directory ||
                               error.code() == std::errc::not_a_directory;
        if (!isMissing) GiveUpOnFile(error);
    } catch (const ValueError& error) {
        GiveUpOnFile(error);
    }
}

void EndFrame() {
    if (store->isUntried) Flush();
}

}  // namespace Engine::Preferences
