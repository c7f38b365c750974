/*
 * Replaces the running scene, at once or in steps. `LoadAsync` records a single pending load, one
 * `Update` reads it into roots that are not yet linked, and a later one swaps it in if activation
 * is allowed. Both ways end in `Activate`. The status is shared with the caller, who can follow
 * the progress and hold activation back.
 */
#include "engine/scene/scene_loader.h"

#include <fmt/format.h>

#include "engine/core/class_wide.h"
#include "engine/core/errors.h"
#include "engine/scene/data_file.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float READ_PROGRESS = 0.9f;

struct PendingLoad {
    std::string name;
    std::shared_ptr<SceneLoad> status;
    std::optional<std::vector<Transform*>> roots;  ///< Once it is read.
};

ClassWide<std::string> currentName;
ClassWide<std::optional<PendingLoad>> pending;

std::string FileOf(const std::string& name) {
    const std::string file = fmt::format("scenes/{}.json", name);
    if (DataFolder::Find(file)) return file;
    throw LoadError(fmt::format("There is no scene \"{}\". The scenes are: {}", name,
                                fmt::join(DataFolder::List("scenes", ".json"), ", ")));
}

std::vector<Transform*> Read(const std::string& name) {
    const std::string file = FileOf(name);
    const Value scene = ReadDataFile(file);
    ObjectLoader loader(file);
    WhileLoading(file, [&] {
        if (scene.AsMap().size() > 1) throw ValueError("a scene holds only \"objects\"");
        for (const Value& description : scene.At("objects").AsList()) loader.AddRoot(description);
    });
    // Fields wait until every root has been added, so that references can reach objects described
    // later in the file.
    loader.ReadFields();
    return loader.TakeRoots();
}

template <class Predicate>
void DestroyRoots(const Predicate& isDoomed) {
    // Callbacks change the list, so it is searched afresh each time.
    while (true) {
        const auto& roots = World::Roots();
        const auto doomed =
            std::ranges::find_if(roots, [&](Transform* root) { return isDoomed(root->GetObject()); });
        if (doomed == roots.end()) return;
        LifeCycle::DestroyNow((*doomed)->GetObject());
    }
}

void Activate(const std::string& name, const std::vector<Transform*>& roots) {
    // The new roots are linked only after this sweep, which would otherwise match them too.
    DestroyRoots([](const SceneObject& object) { return !World::IsKeptAcrossScenes(object); });
    currentName = name;
    for (Transform* root : roots) World::Link(*root, nullptr, true);
    LifeCycle::Refresh(roots);
    LifeCycle::RunStarts();
}

}  // namespace

std::shared_ptr<SceneLoad> Scene::LoadAsync(const std::string& name) {
    // Called only for its exception, so that an unknown name fails here and not in a later frame.
    FileOf(name);
    if (pending) throw std::logic_error(fmt::format("The scene \"{}\" is still loading", pending->name));
    pending = PendingLoad{name, std::make_shared<SceneLoad>()};
    return pending->status;
}

const std::string& Scene::CurrentName() {
    return currentName.Get();
}

void SceneLoader::LoadNow(const std::string& name) {
    // Reading is finished before `Activate` begins, so broken data throws while the old scene is
    // still in place.
    Activate(name, Read(name));
}

void SceneLoader::Update() {
    if (!pending) return;
    if (!pending->roots) {
        pending->roots = Read(pending->name);
        pending->status->progress = READ_PROGRESS;
    } else if (pending->status->allowActivation) {
        // Cleared before activation, so that a callback run by `Activate` may call `LoadAsync`
        // without being told that a scene is still loading.
        const PendingLoad load = *std::exchange(pending.Get(), std::nullopt);
        load.status->progress = 1.0f;
        load.status->isDone = true;
        Activate(load.name, *load.roots);
    }
}

void SceneLoader::Shutdown() {
    // Unlike a change of scene, this takes the kept objects as well.
    DestroyRoots([](const SceneObject&) { return true; });
    World::DeleteAll();
}

}  // namespace Engine
