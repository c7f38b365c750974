#pragma once

#include <string>

/// The frame loop's side of scene loading. Broken data throws `LoadError`.
namespace Engine::SceneLoader {

void LoadNow(const std::string& name);
/// Takes a load that `Scene::LoadAsync` began one step further.
void Update();
/// Ends every object in the scene, and frees the templates.
void Shutdown();

}  // namespace Engine::SceneLoader
