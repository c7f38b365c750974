/*
 * Finds assets by name and class, reads them on first use and shares them from a cache. Find looks
 * in the cache, then for the file, then among subclasses that keep their files elsewhere, and
 * checks the class of what it found. Load does the same but throws when there is nothing. Reading
 * an asset may lead back into Find for the assets it refers to, so the cache also marks what is
 * still being read.
 */
#include "engine/scene/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/class_wide.h"
#include "engine/core/errors.h"
#include "engine/reflect/access.h"
#include "engine/reflect/registry.h"
#include "engine/scene/data_file.h"
#include "engine/scene/template_store.h"

namespace Engine {
namespace {

/// One file can be read as several kinds of asset, as a picture is both a texture and a sprite.
using AssetKey = std::pair<const AssetFiles*, std::string>;

struct Cache {
    std::map<AssetKey, std::shared_ptr<Asset>> byKey;  ///< Null while the asset is being read.
    std::vector<std::shared_ptr<Asset>> inOrder;
};

ClassWide<Cache> cache;

const AssetFiles& FilesOf(const TypeInfo& type) {
    // The address of the result is part of the cache key, so the default has to be one lasting
    // object.
    static const AssetFiles SETTINGS("settings");
    const AssetFiles* files = type.FindInheritedAttribute<AssetFiles>();
    return files ? *files : SETTINGS;
}

std::string FileOf(const std::string& name, const TypeInfo& type) {
    // For "layers" with the default marker, this gives "settings/layers.json".
    return fmt::format("{}/{}{}", FilesOf(type).folder, name, FilesOf(type).extension);
}

std::shared_ptr<Asset> ReadJsonAsset(const std::string& name, const TypeInfo& type) {
    const Value description = ReadDataFile(FileOf(name, type));
    const Value* subclass = description.IsMap() ? description.Find("type") : nullptr;
    const std::shared_ptr<Asset> asset = Create<Asset>(subclass ? Registry::Get(subclass->AsText()) : type);
    asset->name = name;
    ReadTypedRecord(SlotOf(*asset), description, SceneResolver());
    return asset;
}

std::shared_ptr<Asset> ReadAsset(const AssetKey& key, const TypeInfo& type, const Path& path) {
    const auto& [files, name] = key;
    // The empty entry marks the asset as being read. If A refers to B and B back to A, the second
    // search for A meets it and throws instead of recursing forever. The iterator stays valid
    // while nested reads add entries, as the cache is a std::map.
    const auto entry = cache->byKey.try_emplace(key).first;
    try {
        entry->second = files->read ? files->read(name, path) : ReadJsonAsset(name, type);
    } catch (...) {
        // A mark left behind after a failure would make the next request report an asset that
        // contains itself.
        cache->byKey.erase(entry);
        throw;
    }
    entry->second->name = name;
    // Added only once it is read, so the assets it loaded on the way come before it.
    return cache->inOrder.emplace_back(entry->second);
}

/// A subclass may keep its files elsewhere, as a render texture does.
std::shared_ptr<Asset> FindAsSubclass(const std::string& name, const TypeInfo& type) {
    for (const TypeInfo* subclass : Registry::TypesDerivedFrom(type)) {
        // The same files were already searched for the base class.
        if (&FilesOf(*subclass) == &FilesOf(type)) continue;
        if (std::shared_ptr<Asset> asset = Resources::Find(name, *subclass)) return asset;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Asset> Resources::Find(const std::string& name, const TypeInfo& type) {
    const AssetKey key(&FilesOf(type), name);
    std::shared_ptr<Asset> asset;
    if (const auto cached = cache->byKey.find(key); cached != cache->byKey.end()) {
        asset = cached->second;
        if (!asset) throw LoadError(fmt::format("{}: the asset contains itself", FileOf(name, type)));
    } else if (const std::optional<Path> path = DataFolder::Find(FileOf(name, type))) {
        WhileLoading(FileOf(name, type), [&] { asset = ReadAsset(key, type, *path); });
    } else {
        asset = FindAsSubclass(name, type);
    }
    // Classes with the same files share a key, and the data may name its own type, so the asset
    // can be of another class than the one asked for. The static casts in the typed versions of
    // Find and Load rely on this test.
    if (asset && !SlotOf(*asset).type->IsA(type)) {
        throw LoadError(fmt::format("{}: it is no {}", FileOf(name, type), type.name));
    }
    return asset;
}

std::shared_ptr<Asset> Resources::Load(const std::string& name, const TypeInfo& type) {
    if (std::shared_ptr<Asset> asset = Find(name, type)) return asset;
    throw LoadError(fmt::format("{}: there is no such file", FileOf(name, type)));
}

std::vector<std::shared_ptr<Asset>> Resources::Loaded(const TypeInfo& type) {
    std::vector<std::shared_ptr<Asset>> found = cache->inOrder;
    std::erase_if(found, [&](const auto& asset) { return !SlotOf(*asset).type->IsA(type); });
    return found;
}

void Resources::Unload(const std::shared_ptr<Asset>& asset) {
    if (!asset) return;
    // The reading order holds the asset too, so it must leave both containers to be released.
    std::erase_if(cache->byKey, [&](const auto& entry) { return entry.second == asset; });
    std::erase(cache->inOrder, asset);
}

Ref<SceneObject> Resources::LoadTemplate(const std::string& name) {
    Ref<SceneObject> root;
    WhileLoading(TemplateStore::FileOf(name), [&] { root = TemplateStore::Get(name); });
    return root;
}

void TextAsset::Reflect(Type<TextAsset>& type) {
    type.Mark(AssetFiles("texts", ".json", [](const std::string&, const Path& file) {
        const auto asset = std::make_shared<TextAsset>();
        // The text is stored as it stands, without being parsed.
        asset->text = ReadFile(file);
        return asset;
    }));
    type.Field("text", &TextAsset::text);
}

std::shared_ptr<Asset> SceneResolver::LoadAsset(const std::string& name, const TypeInfo& type) const {
    if (std::shared_ptr<Asset> asset = Resources::Find(name, type)) return asset;
    // A ValueError leaves it to the surrounding WhileLoading to name the file that holds the
    // reference, rather than the one that is absent.
    throw ValueError(fmt::format("there is no {}", FileOf(name, type)));
}

}  // namespace Engine
