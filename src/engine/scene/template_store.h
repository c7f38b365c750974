#pragma once

#include <string>

#include "engine/scene/scene_object.h"

/// The templates that have been read. A name that cannot be had throws `ValueError`, so that the file which
/// used it gets the blame; a broken template throws `LoadError`.
namespace Engine::TemplateStore {

std::string FileOf(const std::string& name);

/// For a reference: the template's fields may still be on their way in.
SceneObject& Get(const std::string& name);
/// For a copy, which needs all of it.
SceneObject& GetFinished(const std::string& name);

}  // namespace Engine::TemplateStore
