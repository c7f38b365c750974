/*
 * Plays at random for a span of real time to shake out failures. A turn makes one move, which may
 * be a pause, the Escape key, a tap or a drag, then rests for a moment. Touches go through the
 * input commands, which run their own frames, and those throw once the application has ended,
 * which stops the run.
 */
#include "playtest/monkey.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_handlers.h"
#include "playtest/input_commands.h"

namespace Playtest {
namespace {

constexpr float LONGEST_GESTURE = 0.6f;
constexpr float LONGEST_REST = 0.3f;

bool IsForbidden(Vector2 position) {
    const std::vector<Ref<SceneObject>> hits = EventSystem::Raycast(position);
    // Climbs from the front hit through its parents, so a tag on a menu also covers the controls
    // inside it. A point that hits nothing is allowed.
    for (Ref<Transform> at = hits.empty() ? nullptr : &hits.front()->GetTransform(); at; at = at->Parent()) {
        if (at->GetObject().tag == "CheatMenu" || at->GetObject().tag == "Quit") return true;
    }
    return false;
}

class Monkey {
public:
    // One draw seeds a generator of its own, so random draws by the game do not shift the moves.
    explicit Monkey(Session& session) : session(session), random(Random::Range(0, INT32_MAX)) {}

    void Play(double seconds) {
        for (const double end = Time::Real() + seconds; Time::Real() < end;) {
            MakeMove();
            session.RunSeconds(random.Range(0.0f, LONGEST_REST));
            // Guarantees a frame for each turn, even when the touch was forbidden and the rest
            // came out as zero.
            session.RunFrame();
        }
    }

private:
    void MakeMove() {
        // Of 100 moves, about 3 pause, 5 press Escape, 57 aim at a control and 35 at any point.
        const int percent = random.Range(0, 100);
        if (percent < 3) return Pause();
        if (percent < 8) return PressKey(session, Key::Escape);

        // Most touches aim at a control, or the small ones would hardly ever be found.
        const Vector2 from = percent < 65 ? AnyControl() : AnyPoint();
        if (IsForbidden(from)) return;
        if (random.Range(0, 4) > 0) return Tap(session, from);
        // Half of the drags end where they began, which makes them long presses.
        const Vector2 to = random.Range(0, 2) > 0 ? AnyPoint() : from;
        Drag(session, from, to, random.Range(0.0f, LONGEST_GESTURE));
    }

    void Pause() {
        session.host.GetApplication().SetPaused(true);
        session.RunFrame();
        session.host.GetApplication().SetPaused(false);
    }

    Vector2 AnyPoint() {
        return Screen::Size() * Vector2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)};
    }

    Vector2 AnyControl() {
        std::vector<Vector2> points;
        for (const Ref<PressHandler>& control : Scene::FindComponents<PressHandler>()) {
            // Controls that are covered or off the screen are left out, as a touch there would
            // reach something else.
            if (const auto point = FindTouchPoint(control.As<Component>()->GetObject()))
                points.push_back(*point);
        }
        return points.empty() ? AnyPoint() : points[random.Range(0, static_cast<int>(points.size()))];
    }

    Session& session;
    Random::Generator random;
};

}  // namespace

void AddMonkeyCommand(Session& session) {
    session.Add(
        {"monkey SECONDS", 1, 1, [&](const Arguments& args) { Monkey(session).Play(args.Number(0)); }});
}

}  // namespace Playtest
