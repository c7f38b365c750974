#include "game/screens/widgets/back_key_button.h"

#include "engine/device/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handlers.h"

namespace Tollan {

void BackKeyButton::Update() {
    if (!Input::WasKeyPressed(Key::Escape) || answeredFrame.Get() == Time::FrameCount()) return;
    const Vector2 centre = GetRect().TransformPoint(Vector3(GetRect().LocalRect().Center(), 0.0f));
    const std::vector<Ref<SceneObject>> hits = EventSystem::Raycast(centre);
    if (hits.empty() || !hits.front()->GetTransform().IsWithin(GetTransform())) return;

    answeredFrame = Time::FrameCount();
    UiEvents::Send(GetObject(), UiEventType::PointerClick, {.position = centre, .hit = hits.front()});
}

}  // namespace Tollan
