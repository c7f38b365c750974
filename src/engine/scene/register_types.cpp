/*
 * Adds the scene's object, component and asset types to the reflection registry under the engine
 * module.
 */
#include "engine/scene/register_types.h"

#include "engine/reflect/registry.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"

namespace Engine {

void RegisterSceneTypes() {
    Registry::Add<SceneObject, Component, Transform, RectTransform, TextAsset>(Module::Engine);
}

}  // namespace Engine
