#pragma once

#include <list>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Turns touches into UI events. A scene needs one; disabling it switches all UI input off.
class EventSystem final : public Component {
public:
    static void Reflect(Type<EventSystem>& type);

    /// The oldest one on an active object, enabled or not; false when there is none.
    static Ref<EventSystem> Current();
    /// The objects whose graphics take touches at that screen position, the topmost first.
    static std::vector<Ref<SceneObject>> Raycast(Vector2 position);
    /// Whether that finger, or else any, is on the UI in this frame.
    static bool IsPointerOverUi(std::optional<int> pointerId = std::nullopt);
    /// The frame's step: sends the events of this frame's input.
    static void ProcessInput();

    /// The control that was pressed last, until a press lands elsewhere.
    Ref<SceneObject> Selected() const { return selected; }
    void Select(const Ref<SceneObject>& object);

private:
    void Awake() override;
    void FollowTouches();
    void CancelTouches();

    std::list<Pointer> pointers;
    Ref<SceneObject> selected;
    ActiveList<EventSystem>::Seat seat;
};

}  // namespace Engine
