#pragma once

#include "foundation/patterns/singleton_behaviour.h"

namespace Orvane::UI::Widgets {

/// Base of the scene's one spawner of UI bursts, such as coins that fly to their counter.
class UIObjectInstantiator : public Programming::Patterns::SingletonBehaviour<UIObjectInstantiator> {
public:
    static void Reflect(Type<UIObjectInstantiator>& type);

    /// Spawns at most that many, starting from `parentObject` or else from `m_ObjectInstantiator`.
    virtual void InstantiateObject(int objectNumber, Ref<SceneObject> parentObject = {}) = 0;

protected:
    Ref<SceneObject> m_UIHolder;            ///< Where they fly to. They are spawned under its parent.
    Ref<SceneObject> m_Instanciator;        ///< Marks where a burst starts.
    Ref<SceneObject> m_ObjectInstantiator;  ///< The default origin, moved to that mark at each burst.
    Ref<SceneObject> m_Template;
};

}  // namespace Orvane::UI::Widgets
