#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/files.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Marks an asset class with where its files are, and how to read them if they are not JSON. Without the
/// marker, an asset is the JSON file data/settings/NAME.json. A JSON asset may name a subclass under "type".
struct AssetFiles : Attribute {
    /// Any exception from it becomes a `LoadError` that names the file.
    using Reader = std::function<std::shared_ptr<Asset>(const std::string& name, const Path& file)>;

    explicit AssetFiles(std::string folder, std::string extension = ".json", Reader read = {})
        : folder(std::move(folder)), extension(std::move(extension)), read(std::move(read)) {}

    std::string folder;
    std::string extension;
    Reader read;
};

/// Built-in data by name. Everything is read once and then shared. Broken data throws `LoadError`; so does a
/// missing name in `Load...`, while `Find...` gives nothing for it.
namespace Resources {

std::shared_ptr<Asset> Find(const std::string& name, const TypeInfo& type);
std::shared_ptr<Asset> Load(const std::string& name, const TypeInfo& type);
/// Every asset of that class that is loaded now, in the order of loading.
std::vector<std::shared_ptr<Asset>> Loaded(const TypeInfo& type);
/// Forgets an asset, so that it is freed with its last user and read again when next asked for.
void Unload(const std::shared_ptr<Asset>& asset);

template <class T>
std::shared_ptr<T> Find(const std::string& name) {
    return std::static_pointer_cast<T>(Find(name, TypeOf<T>()));
}
template <class T>
std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(Load(name, TypeOf<T>()));
}

/// The object of data/templates/NAME.json. It is outside the scene and never runs: `Instantiate` it.
Ref<SceneObject> LoadTemplate(const std::string& name);

}  // namespace Resources

/// A JSON document of data/texts, for data that its user reads by itself.
class TextAsset : public Asset {
public:
    static void Reflect(Type<TextAsset>& type);

    std::string text;
};

/// Resolves the names in data: assets, templates, and "#Name" for the object of that name nearest to
/// `origin`.
class SceneResolver : public Resolver {
public:
    SceneResolver() = default;
    /// `roots` are the top-level objects that a search may go on to when `origin`'s own tree has no match.
    SceneResolver(const Ref<Transform>& origin, const std::vector<Transform*>& roots)
        : origin(origin), roots(&roots) {}

    Ref<Object> FindObject(const std::string& reference, const TypeInfo& type) const override;
    std::shared_ptr<Asset> LoadAsset(const std::string& name, const TypeInfo& type) const override;

private:
    Ref<SceneObject> FindNearest(std::string_view path) const;

    Ref<Transform> origin;
    const std::vector<Transform*>* roots = nullptr;
};

}  // namespace Engine
