/*
 * Reads each template on first use and keeps it by name. The entry enters the map before its file
 * is read, so a name met again during the reading finds it instead of starting over. A reference
 * then needs only `root`, a copy needs `isFinished`, and where that is lacking the template
 * contains itself.
 */
#include "engine/scene/template_store.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/class_wide.h"
#include "engine/scene/data_file.h"
#include "engine/scene/object_loader.h"

namespace Engine::TemplateStore {
namespace {

struct Template {
    Ref<SceneObject> root;
    bool isFinished = false;
};

ClassWide<std::map<std::string, Template>> templates;

void Read(const std::string& name, Template& entry) {
    const std::string file = FileOf(name);
    if (!DataFolder::Find(file)) throw ValueError(fmt::format("there is no template \"{}\"", name));
    const Value description = ReadDataFile(file);
    ObjectLoader loader(file);
    // Set before the fields are read, so that a field may refer to its own template.
    entry.root = loader.AddRoot(description);
    loader.ReadFields();
    loader.TakeRoots();
    entry.isFinished = true;
}

const Template& Fetch(const std::string& name) {
    const auto [entry, isNew] = templates->try_emplace(name);
    try {
        if (isNew) Read(name, entry->second);
    } catch (...) {
        // Removed, or the next use would find a half-read entry and not try the file again.
        templates->erase(entry);
        throw;
    }
    return entry->second;
}

[[noreturn]] void ThrowCircle(const std::string& name) {
    throw ValueError(fmt::format("the template \"{}\" contains itself", name));
}

}  // namespace

std::string FileOf(const std::string& name) {
    return fmt::format("templates/{}.json", name);
}

SceneObject& Get(const std::string& name) {
    const Template& entry = Fetch(name);
    if (!entry.root) ThrowCircle(name);
    return *entry.root;
}

SceneObject& GetFinished(const std::string& name) {
    const Template& entry = Fetch(name);
    if (!entry.isFinished) ThrowCircle(name);
    return *entry.root;
}

}  // namespace Engine::TemplateStore
