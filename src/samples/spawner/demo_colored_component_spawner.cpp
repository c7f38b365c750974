/*
 * Creates a copy of a chosen object at a key press or through the reflected Spawn method.
 */
#include "samples/spawner/demo_colored_component_spawner.h"

#include "engine/scene/instantiate.h"

namespace Orvane {

void DEMO_ColoredComponentSpawner::Reflect(Type<DEMO_ColoredComponentSpawner>& type) {
    type.Field("m_SpawnKey", &DEMO_ColoredComponentSpawner::m_SpawnKey);
    type.Field("m_ObjectToSpawn", &DEMO_ColoredComponentSpawner::m_ObjectToSpawn);
    type.Field("m_SpawnRoot", &DEMO_ColoredComponentSpawner::m_SpawnRoot);
    type.Method("Spawn", &DEMO_ColoredComponentSpawner::Spawn);
}

void DEMO_ColoredComponentSpawner::Update() {
    if (Input::WasKeyPressed(m_SpawnKey)) Spawn();
}

void DEMO_ColoredComponentSpawner::Spawn() {
    // With nothing chosen the call is ignored.
    if (!m_ObjectToSpawn) return;
    const Transform& place = m_SpawnRoot ? *m_SpawnRoot : GetTransform();
    // Without a root, this object lends its position and rotation but does not become the parent,
    // as the empty root is passed on.
    Instantiate(m_ObjectToSpawn, place.Position(), place.Rotation(), m_SpawnRoot);
}

}  // namespace Orvane
