/*
 * Reads, changes, calls and awaits the state of the running scene through paths written as text. A
 * StatePath is parsed once, but looks up its starting object anew at each use, so it can be waited
 * on before that object exists. Arguments arrive as JSON values and results are printed as JSON.
 * Failures are thrown, for the session to report with their line.
 */
#include "playtest/state_commands.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/reflect/json.h"
#include "engine/reflect/registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace Playtest {
namespace {

// In seconds, for an `until` that names no time of its own.
constexpr double DEFAULT_PATIENCE = 30.0;

SceneResolver WholeScene() {
    return SceneResolver({}, Scene::Roots());
}

/// A path, split into where it starts and what it follows from there.
class StatePath {
public:
    explicit StatePath(std::string text) {
        if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
            objectName = text.substr(0, colon);
            text.erase(0, colon + 1);
        }
        // A type's name may have dots of its own.
        std::size_t dot = text.find('.');
        // Tries ever longer beginnings until one is a registered type. In
        // "Door:Game.Gate.lock.count", with Game.Gate registered but not Game, the object is Door,
        // the type Game.Gate and the members "lock.count".
        while (dot != std::string::npos && !Registry::Find(text.substr(0, dot)))
            dot = text.find('.', dot + 1);
        if (dot == std::string::npos) throw ValueError("the path starts with no registered type and a dot");
        type = Registry::Find(text.substr(0, dot));
        members = text.substr(dot + 1);
    }

    Value Get() const { return GetPath(Start(), members); }
    void Set(const Value& value) const { SetPath(Start(), members, value, WholeScene()); }

    Value Call(std::span<const Value> arguments) const {
        // The number of arguments takes part in the lookup. A static method starts from the type
        // itself, so the scene needs no object of it.
        const FoundMethod found = FindMethod(*type, members, arguments.size());
        const bool isStatic = found && found.method->isStatic;
        return CallMethod(isStatic ? Slot{type} : Start(), members, arguments, WholeScene());
    }

    /// Objects and assets compare by the text that `get` prints for them.
    bool Equals(const Value& expected) const { return Json::Parse(Json::Format(Get())) == expected; }

    void Expect(const Value& expected) const {
        if (!Equals(expected)) throw ValueError("it is " + Json::Format(Get()));
    }

private:
    // Not kept between uses, because a scene change may replace the object while `until` runs
    // frames.
    Slot Start() const {
        const Ref<Object> start = objectName.empty()
                                      ? Ref<Object>(Scene::FindComponentPreferringActive(*type))
                                      : WholeScene().FindObject("#" + objectName, *type);
        if (!start) throw ValueError(fmt::format("the scene has no {}", type->name));
        return SlotOf(*start);
    }

    std::string objectName;
    const TypeInfo* type = nullptr;
    std::string members;
};

void Call(Session& session, const Arguments& arguments) {
    std::vector<Value> values;
    for (std::size_t i = 1; i < arguments.Count(); ++i) values.push_back(arguments.ValueAt(i));
    const Value result = StatePath(arguments.Word(0)).Call(values);
    // A null result prints nothing.
    if (!result.IsNull()) session.Print(Json::Format(result));
}

void RunUntil(Session& session, const Arguments& arguments) {
    // Path and value are parsed before the loop, so that a malformed one fails at once instead of
    // using up the patience.
    const StatePath path(arguments.Word(0));
    const Value expected = arguments.ValueAt(1);
    const double deadline = Time::Real() + (arguments.Count() > 2 ? arguments.Number(2) : DEFAULT_PATIENCE);
    // The state is tested before the first frame, so a condition that already holds costs none.
    // RunFrame stands outside the try, so the end of the application is not swallowed with the
    // errors below.
    for (; Time::Real() < deadline; session.RunFrame()) {
        try {
            if (path.Equals(expected)) return;
        } catch (const ValueError&) {
            // What the path leads through may not exist yet.
        }
    }
    // Tests once more after the last frame, and otherwise throws with the value found or the
    // reason why there is none. With 0 seconds, `until` acts like `expect`.
    path.Expect(expected);
}

}  // namespace

void AddStateCommands(Session& session) {
    using Args = const Arguments&;
    // The commands refer to the session and the application after this function returns, so both
    // must outlive them.
    Application& application = session.host.GetApplication();

    session.Add({"wait SECONDS", 1, 1, [&](Args args) { session.RunSeconds(args.Number(0)); }});
    session.Add(
        {"get PATH", 1, 1, [&](Args args) { session.Print(Json::Format(StatePath(args.Word(0)).Get())); }});
    session.Add({"set PATH VALUE", 2, 2, [](Args args) { StatePath(args.Word(0)).Set(args.ValueAt(1)); }});
    session.Add({"call Type.Method [ARGUMENT...]", 1, 8, [&](Args args) { Call(session, args); }});
    session.Add(
        {"expect PATH VALUE", 2, 2, [](Args args) { StatePath(args.Word(0)).Expect(args.ValueAt(1)); }});
    session.Add({"until PATH VALUE [SECONDS]", 2, 3, [&](Args args) { RunUntil(session, args); }});
    session.Add({"pause", 0, 0, [&](Args) { application.SetPaused(true); }});
    session.Add({"resume", 0, 0, [&](Args) { application.SetPaused(false); }});
    // Killed is no std::exception, so the handler in Session::Run lets it pass up to the caller.
    session.Add({"kill", 0, 0, [](Args) { throw Killed(); }});
}

}  // namespace Playtest
