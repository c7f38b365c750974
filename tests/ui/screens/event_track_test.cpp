/*
 * Plays a timeline with one event clip and checks which methods its calls reach. SpawnEvent writes
 * the calls into the asset and binds the key "ear" to the listener; the play then finds the target
 * by key and the method by name and mode. What was called is kept in the listener's list, in
 * order, and what failed goes to the error log.
 */
#include "ui/screens/events/uta_event_track.h"
#include "ui/screens/uta_director.h"
#include "ui/timeline_test.h"

namespace Orvane::UI::TimelineAnimations {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
    // The overloads of Take share one name, so only the mode of a call can choose between them.
    // The entries name the type, so an int sent to the wrong overload would show as "float 3".
    static void Reflect(Type<Listener>& type) {
        type.Method(
            "Take", +[](Listener& self) { self.heard.push_back("nothing"); });
        type.Method(
            "Take", +[](Listener& self, int x) { self.heard.push_back(fmt::format("int {}", x)); });
        type.Method(
            "Take", +[](Listener& self, float x) { self.heard.push_back(fmt::format("float {}", x)); });
        type.Method(
            "Take", +[](Listener& self, bool x) { self.heard.push_back(fmt::format("bool {}", x)); });
        type.Method(
            "Take", +[](Listener& self, std::string x) { self.heard.push_back(x); });
        type.Method(
            "Take", +[](Listener& self, Ref<Image> x) { self.heard.push_back(x->GetObject().name); });
        type.Method(
            "Fail", +[](Listener&) { throw std::runtime_error("failed"); });
    }

    std::vector<std::string> heard;
};

class EventTrackTest : public TimelineTest {
protected:
    // The body runs after the member below has spawned the listener, and before a test looks up
    // its methods by name.
    EventTrackTest() { Registry::Add<Listener>(Module::Game); }

    /// A director of one event with these calls.
    Ref<UTADirector> SpawnEvent(const std::string& calls) {
        const auto player = SpawnPlayer<UTADirector>(fmt::format(R"({{ "type": "UTATimelineAsset", "tracks": [
            {{ "type": "UTAEventTrack", "clips": [{{ "duration": 5,
               "asset": {{ "type": "UTAEvent", "m_Event": {{ "m_Calls": [{}] }} }} }}] }}] }})",
                                                                 calls));
        player->GetPlayableDirector()->references["ear"] = listener;
        return player;
    }

    Ref<Listener> listener = Spawn<Listener>();
};

TEST_F(EventTrackTest, PicksTheMethodAndItsArgumentByModeOncePerPlay) {
    std::vector<std::string> calls;
    for (const char* mode : {"Void", "Float", "Int", "String", "Bool", "Object"}) {
        // The arguments are filled in for all types in each call, so that a value taken from the
        // wrong one would be heard.
        calls.push_back(
            fmt::format(R"({{ "m_Target": "ear", "m_MethodName": "Take", "m_Mode": "{}", "m_Arguments": {{
            "m_IntArgument": 3, "m_FloatArgument": 0.5, "m_StringArgument": "text", "m_BoolArgument": true,
            "m_ObjectArgument": "box", "m_ObjectArgumentAssemblyTypeName": "Image" }} }})",
                        mode));
    }
    const auto player = SpawnEvent(fmt::format("{}", fmt::join(calls, ",")));
    // Evaluating without a play must not fire the event.
    player->GetPlayableDirector()->Evaluate();
    EXPECT_THAT(listener->heard, IsEmpty());

    player->Play();
    RunPlay(0.25);
    EXPECT_THAT(listener->heard, ElementsAre("nothing", "float 0.5", "int 3", "text", "bool true", "Box"));
    // The play is over although the clip lasts 5 seconds. Playing again fires the six calls once
    // more, which makes 12; firing per frame would give more.
    EXPECT_FALSE(player->GetPlayableDirector()->IsPlaying());
    player->Play();
    RunFrames();
    EXPECT_EQ(listener->heard.size(), 12u);
}

TEST_F(EventTrackTest, AFailingCallIsLoggedAndTheRestRun) {
    // Three ways to fail: a method that throws, a key bound to nothing, and a mode that asks for
    // an int overload Fail does not have. None may keep the last call from running.
    SpawnEvent(
        R"({ "m_Target": "ear", "m_MethodName": "Fail" }, { "m_Target": "nobody", "m_MethodName": "Take" },
                  { "m_Target": "ear", "m_MethodName": "Fail", "m_Mode": "Int" },
                  { "m_Target": "ear", "m_MethodName": "Take" })")
        ->Play();
    RunFrames();
    const std::string prefix = "[UTA] Error while playing event method ";
    EXPECT_THAT(TakeErrors(), ElementsAre(prefix + "Fail on object ear", prefix + "Take on object nobody",
                                          prefix + "Fail on object ear"));
    EXPECT_THAT(listener->heard, ElementsAre("nothing"));
}

TEST_F(EventTrackTest, UnlinkingGivesARepeatedKeyANewOneForTheSameObject) {
    const auto player = SpawnEvent(R"({ "m_Target": "ear" }, { "m_Target": "ear" }, {})");
    const auto asset = player->GetPlayableAsset();
    // The cast to a reference throws if the clip holds another type. The calls are those of the
    // asset itself, so the unlinking is seen through them.
    auto& calls = dynamic_cast<UTAEvent&>(*asset->tracks[0]->clips[0].asset).m_Event->m_Calls;
    calls[2].m_Target.fallback = box;

    TimelineDirector& director = *player->GetPlayableDirector();
    // The first use keeps its key. The second gets a new one, which the director must also bind to
    // the listener, or it would resolve to nothing. A call without a key is no duplicate and goes
    // on using its fallback.
    asset->UnlinkDuplicateReferences(director);
    EXPECT_EQ(calls[0].m_Target.key, "ear");
    EXPECT_THAT(calls[1].m_Target.key, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(calls[1].m_Target.Resolve(director).Get(), listener.Get());
    EXPECT_EQ(calls[2].m_Target.key, "");
    EXPECT_EQ(calls[2].m_Target.Resolve(director).Get(), box.Get());
}

}  // namespace
}  // namespace Orvane::UI::TimelineAnimations
