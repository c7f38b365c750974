/*
 * Turns script commands into touches, keys and text, and runs the frames in which the game sees
 * them. A tap by name searches the scene for an object that a raycast at its middle really
 * reaches, then goes on as a tap at that point. A tap at a point is in turn a drag that goes
 * nowhere. When no object can be touched, the error tells what stood in the way.
 */
#include "playtest/input_commands.h"

#include <fmt/format.h>

#include "engine/device/screen.h"
#include "engine/reflect/access.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"

namespace Playtest {
namespace {

Vector2 MiddleOf(const RectTransform& rect) {
    return rect.TransformPoint({rect.LocalRect().Center(), 0.0f});
}

bool IsOnScreen(Vector2 position) {
    return Rect::FromCorners({}, Screen::Size()).Contains(position);
}

std::string WhyUntouchable(const RectTransform& rect) {
    if (!rect.GetObject().ActiveInHierarchy()) return "it is hidden";
    if (!IsOnScreen(MiddleOf(rect))) return "it is off the screen";
    const std::vector<Ref<SceneObject>> hits = EventSystem::Raycast(MiddleOf(rect));
    // Being hit but not in front means covered. A hit also proves that the list has a front to
    // describe.
    const bool isHit =
        std::ranges::any_of(hits, [&](const auto& hit) { return hit->GetTransform().IsWithin(rect); });
    return isHit ? "it is covered by " + hits.front()->Describe() : "it is hidden or takes no touches";
}

Vector2 PositionAt(const Arguments& arguments, std::size_t index) {
    return {arguments.Number(index), arguments.Number(index + 1)};
}

/// A name in quotes may hold blanks.
std::string TextOf(const Arguments& arguments) {
    return arguments.Text().starts_with('"') ? arguments.ValueAt(0).AsText() : arguments.Text();
}

}  // namespace

std::optional<Vector2> FindTouchPoint(const SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect || !object.ActiveInHierarchy() || !IsOnScreen(MiddleOf(*rect))) return std::nullopt;
    const std::vector<Ref<SceneObject>> hits = EventSystem::Raycast(MiddleOf(*rect));
    // The front hit may be a child, such as the label of a button. An object whose middle is
    // covered is refused, even if an edge of it is free.
    if (hits.empty() || !hits.front()->GetTransform().IsWithin(*rect)) return std::nullopt;
    return MiddleOf(*rect);
}

void Tap(Session& session, Vector2 position) {
    Drag(session, position, position, 0.0);
}

void Tap(Session& session, const std::string& name) {
    Ref<RectTransform> likeliest;
    for (const Ref<RectTransform>& rect : Scene::FindComponents<RectTransform>(Inactive::Include)) {
        const SceneObject& object = rect->GetObject();
        // The cheap test of the last name comes before the path is built. The added slash keeps
        // names whole: "ab/Play" does not match an object at "/Tab/Play".
        if (!name.ends_with(object.name) || !object.Describe().ends_with("/" + name)) continue;
        if (const std::optional<Vector2> point = FindTouchPoint(object)) return Tap(session, *point);
        // An active match replaces a hidden one, so that the error explains the object more likely
        // meant.
        if (!likeliest || object.ActiveInHierarchy()) likeliest = rect;
    }
    throw std::runtime_error(likeliest ? WhyUntouchable(*likeliest) : "the UI has no such object");
}

void Drag(Session& session, Vector2 from, Vector2 to, double seconds) {
    Input::QueueTouch(0, TouchPhase::Began, from);
    session.RunFrame();
    const int steps = RoundToInt(seconds / session.host.FrameTime());
    for (int step = 0; step < steps; ++step) {
        // Counting from 1 makes the last move arrive at the end: 5 steps go to 0.2, 0.4 and so on
        // up to 1. With 0 steps, as for a tap, the loop and its division are skipped.
        Input::QueueTouch(0, TouchPhase::Moved, Lerp(from, to, (step + 1.0f) / steps));
        session.RunFrame();
    }
    Input::QueueTouch(0, TouchPhase::Ended, to);
    session.RunFrame();
}

void PressKey(Session& session, Key key) {
    // Press and release get a frame each, so that the key is seen held.
    for (const bool down : {true, false}) {
        Input::QueueKey(key, down);
        session.RunFrame();
    }
}

void AddInputCommands(Session& session) {
    using Args = const Arguments&;
    session.Add({"tap OBJECT | X Y", 1, 2, [&](Args args) {
                     args.Count() == 1 ? Tap(session, TextOf(args)) : Tap(session, PositionAt(args, 0));
                 }});
    session.Add({"drag X Y X Y SECONDS", 5, 5, [&](Args args) {
                     Drag(session, PositionAt(args, 0), PositionAt(args, 2), args.Number(4));
                 }});
    session.Add({"key NAME", 1, 1, [&](Args args) { PressKey(session, FromValue<Key>(args.Word(0))); }});
    // With no upper limit on words, a text with blanks needs no quotes.
    session.Add({"type TEXT", 1, SIZE_MAX, [&](Args args) {
                     Input::QueueText(TextOf(args));
                     session.RunFrame();
                 }});
}

}  // namespace Playtest
