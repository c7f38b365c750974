#pragma once

#include "engine/device/input.h"
#include "foundation/orvane.h"

namespace Orvane {

/// Spawns an object on a key, to show that a newcomer takes the palette's colours too.
class DEMO_ColoredComponentSpawner : public Component {
public:
    static void Reflect(Type<DEMO_ColoredComponentSpawner>& type);

    void Spawn();

    Key m_SpawnKey = Key::Space;
    Ref<SceneObject> m_ObjectToSpawn;
    Ref<Transform> m_SpawnRoot;  ///< The copy's place and parent. Without one, it appears where this is.

private:
    void Update() override;
};

}  // namespace Orvane
