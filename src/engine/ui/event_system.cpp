/*
 * Finds what lies under each touch and turns the touch's phases into pointer and selection events.
 * Every system joins a shared list when it awakes, and in each frame only the current one, if
 * enabled, follows touches, while the others cancel theirs. Each finger has a Pointer that lasts
 * from its Began phase until the frame after it is lifted. Raycast walks the draw steps, so hits
 * follow the same order and masks as the picture.
 */
#include "engine/ui/event_system.h"

#include "engine/core/class_wide.h"
#include "engine/device/input.h"
#include "engine/reflect/type.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

ClassWide<ActiveList<EventSystem>> systems;

/// Whether the rectangle, seen from the front, covers that point of the screen.
bool Covers(const RectTransform& rect, Vector2 position) {
    const Matrix4& toWorld = rect.LocalToWorld();
    // Only x and y of the two axes count, which flattens a tilted rectangle onto the screen. With
    // scale 2 and origin (100, 50), the point (140, 70) becomes (20, 10) in the rectangle's space.
    const glm::mat2 axes{Vector2(toWorld[0]), Vector2(toWorld[1])};
    // A rectangle turned edge-on or scaled to nothing has no inverse, and nothing can hit it.
    if (glm::determinant(axes) == 0.0f) return false;
    return rect.LocalRect().Contains(glm::inverse(axes) * (position - Vector2(toWorld[3])));
}

}  // namespace

void EventSystem::Reflect(Type<EventSystem>& type) {
    type.State("selected", &EventSystem::Selected);
}

Ref<EventSystem> EventSystem::Current() {
    Ref<EventSystem> current;
    systems->ForEach([&](EventSystem& system) {
        if (!current && system.GetObject().ActiveInHierarchy()) current = system;
    });
    return current;
}

std::vector<Ref<SceneObject>> EventSystem::Raycast(Vector2 position) {
    std::vector<Ref<SceneObject>> hits;
    // How many of the open masks the point lies outside of. Graphics count only at 0, so missing
    // an outer mask also rules out what an inner one covers.
    int masksMissed = 0;
    for (const DrawStep& step : ListDrawSteps(Canvas::Mode::Overlay)) {
        if (step.kind != DrawStep::Kind::Graphic) {
            // The end of a mask repeats the test of its start, so both steps must carry the same
            // rectangle or the count would not return to 0.
            if (!Covers(*step.rect, position)) masksMissed += step.kind == DrawStep::Kind::BeginMask ? 1 : -1;
        } else if (masksMissed == 0 && step.blocksRaycasts && step.graphic->raycastTarget &&
                   Covers(*step.rect, position)) {
            hits.push_back(step.rect->GetObject());
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

bool EventSystem::IsPointerOverUi(std::optional<int> pointerId) {
    const Ref<EventSystem> system = Current();
    return system && std::ranges::any_of(system->pointers, [&](const Pointer& pointer) {
               return pointer.State().hit && (!pointerId || pointer.State().pointerId == *pointerId);
           });
}

void EventSystem::ProcessInput() {
    const Ref<EventSystem> current = Current();
    systems->ForEach([&](EventSystem& system) {
        // A lifted finger is kept for the rest of its last frame, for `IsPointerOverUi`.
        system.pointers.remove_if([](const Pointer& pointer) { return !pointer.IsDown(); });
        // A system that has lost its turn drops its fingers here, so that no control stays
        // pressed.
        if (&system != current.Get() || !system.Enabled()) return system.CancelTouches();
        system.FollowTouches();
        UiEvents::Send(system.selected, UiEventType::UpdateSelected, {});
    });
}

void EventSystem::Select(const Ref<SceneObject>& object) {
    if (object == selected) return;
    // The member changes before either event goes out, so a handler that asks for the selection
    // already sees the new object.
    UiEvents::Send(std::exchange(selected, object), UiEventType::Deselect, {});
    UiEvents::Send(selected, UiEventType::Select, {});
}

void EventSystem::Awake() {
    seat.Join(systems.Get(), *this);
}

void EventSystem::FollowTouches() {
    for (const Touch& touch : Input::Touches()) {
        auto pointer = std::ranges::find_if(pointers, [&](const Pointer& known) {
            return known.IsDown() && known.State().pointerId == touch.fingerId;
        });
        if (touch.phase == TouchPhase::Began) {
            // A finger id that begins again while still down gives up its earlier press first.
            if (pointer != pointers.end()) pointer->Cancel();
            pointer = pointers.emplace(pointers.end(), touch.fingerId);
            pointer->MoveTo(touch.position, {});
            // Comes before Press, so the old control hears of its deselection before the new one
            // is pressed. Pressing the selected control again keeps it selected.
            if (UiEvents::FindHandler(pointer->State().hit, UiEventType::PointerDown) != selected) Select({});
            pointer->Press();
        } else if (pointer == pointers.end()) {
            // A finger whose start was not followed here is ignored until it begins again.
            continue;
        } else if (touch.phase == TouchPhase::Canceled) {
            pointer->Cancel();
        } else {
            // The step is worked out from the old position before MoveTo replaces it. A lifted
            // finger also makes this last move and drag before its release.
            pointer->MoveTo(touch.position, touch.position - pointer->State().position);
            pointer->Drag();
            if (touch.phase == TouchPhase::Ended) pointer->Release();
        }
    }
}

void EventSystem::CancelTouches() {
    for (Pointer& pointer : pointers) pointer.Cancel();
}

}  // namespace Engine
