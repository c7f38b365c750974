#pragma once

#include <span>
#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

/// Calls the components, from `Awake` to `OnDestroy`. Nothing is freed while a callback is under way.
class LifeCycle {
public:
    /// Wakes, enables or disables what lies in these trees, after a change to their activity or place.
    static void Refresh(std::span<Transform* const> trees);
    static void Refresh(SceneObject& tree);
    static void Refresh(Component& component);
    static void AnnounceNewParent(SceneObject& tree);

    static void DestroyLater(SceneObject& object, float delay);
    static void DestroyLater(Component& component);

    // The phases of a frame.
    static void RunStarts();
    static void FixedUpdate();
    static void Update();
    static void LateUpdate();
    static void RunDestructions();

    static void AnnouncePause(bool paused);
    static void AnnounceFocus(bool focused);
    static void AnnounceQuit();

    /// Ends and frees an object at once. Only between the phases of a frame.
    static void DestroyNow(SceneObject& object);

private:
    static void MarkActivity(SceneObject& object, bool isAboveActive, std::vector<Component*>& changed);
    static void JoinUpdates(Component& component);
    static void Disable(Component& component);
    static void End(std::span<Component* const> components);
    static void DestroyNow(Component& component);
};

}  // namespace Engine
