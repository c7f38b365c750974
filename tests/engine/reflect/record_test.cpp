/*
 * Checks that a record survives JSON and XML, that wrong input is reported by field, and that
 * paths and method names reach into it. Profile and Badge list their members in Reflect, and the
 * expected texts and paths use the names given there. The registry test stands apart: it shows how
 * a type's short name resolves as more types are added.
 */
#include "engine/reflect/json.h"
#include "engine/reflect/xml.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm = -1, Wild = 2 };

struct Badge {
    static void Reflect(Type<Badge>& type) { type.Field("id", &Badge::id); }

    int id = 0;
};

struct Profile {
    static void Reflect(Type<Profile>& type) {
        type.Field("name", &Profile::name);
        type.Field("coins", &Profile::coins);
        type.Field("mood", &Profile::mood);
        type.Field("tint", &Profile::tint);
        type.Field("badges", &Profile::badges);
        // Registered as state, not as a field, so it stays out of the JSON: the first test expects
        // no loads key although the count is 1.
        type.State("loads", &Profile::loads);
        type.Method("Gain", &Profile::Gain);
    }

    // The clamp runs at writing, not at reading, which is how the -3 read in the first test comes
    // out as 0.
    void OnBeforeSerialize() { coins = std::max(coins, 0); }
    void OnAfterDeserialize() { ++loads; }
    int Gain(int amount) { return coins += amount; }

    std::optional<std::string> name;
    int coins = 5;
    Mood mood = Mood::Calm;
    Color tint;
    std::vector<Badge> badges;
    int loads = 0;
};

TEST(RecordTest, JsonSkipsUnknownFieldsAndRunsTheCallbacks) {
    // Three tint numbers are enough: the alpha left out is written back as 1.0.
    auto profile =
        Json::ReadRecord<Profile>(R"({"coins": -3, "mood": "Wild", "new": 1, "tint": [0.1, 0, 1]})");
    EXPECT_EQ(profile.loads, 1);
    EXPECT_EQ(Json::WriteRecord(profile),
              R"({"name":null,"coins":0,"mood":"Wild","tint":[0.1,0.0,1.0,1.0],"badges":[]})");
}

TEST(RecordTest, AWrongValueNamesItsField) {
    // Indices in a path count from zero, so badges.1 is the second badge. 3000000000 exceeds the
    // 2147483647 a 32-bit int holds, and the run of brackets must end in a ValueError, not in an
    // exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"badges": [{"id": 1}, {"id": 1.5}]})", "badges.1.id: expected a whole number"},
        {R"({"coins": 3000000000})", "coins: 3000000000 is out of range"},
        {R"({"mood": "Sad"})", "mood: \"Sad\" is no Mood"},
        {R"({"tint": "#12345g"})", "tint: \"#12345g\" is no colour"},
        {"{\n\"coins\": }", "line 2"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Json::ReadRecord<Profile>(each.first); },
                    ThrowsMessage<ValueError>(HasSubstr(each.second)));
    }
}

TEST(RecordTest, XmlKeepsEveryStoredField) {
    // The values follow the order of the members, so a member added before badges shifts them;
    // loads keeps its 0.
    Profile written{" <a> & \"é\" ", 12, Mood::Wild, Colors::RED, {{3}, {4}}};
    const std::string text = Xml::WriteRecord(SlotOf(written));
    EXPECT_THAT(text, HasSubstr("<Badge>"));

    Profile read;
    Xml::ReadRecord(SlotOf(read), text);
    EXPECT_EQ(ToValue(read), ToValue(written));

    // An empty optional leaves out its element in XML, where JSON writes null.
    Profile nameless;
    EXPECT_THAT(Xml::WriteRecord(SlotOf(nameless)), testing::Not(HasSubstr("<name")));
    for (const char* damaged :
         {"", "<Profile><coins>1", "<Other/>", "<Profile><coins>1x</coins></Profile>"}) {
        EXPECT_THROW(Xml::ReadRecord(SlotOf(read), damaged), ValueError) << damaged;
    }
}

TEST(RecordTest, XmlKeepsTheWhiteSpaceOfAText) {
    for (const std::string name :
         {"a\rb", "a\r\nb", "a\nb", "\r", "\r\n\r\n", "\ta\t", "  a  ", " ", "\n\r\t "}) {
        Profile written{name}, read;
        Xml::ReadRecord(SlotOf(read), Xml::WriteRecord(SlotOf(written)));
        EXPECT_EQ(read.name, name);
    }

    // Written before carriage returns became references: the reader folds line ends, as it always has.
    Profile stored;
    Xml::ReadRecord(SlotOf(stored),
                    "<?xml version=\"1.0\"?>\r\n<Profile>\r\n  <name> a\r\nb\rc\t</name>\r\n"
                    "  <coins>7</coins>\r\n</Profile>\r\n");
    EXPECT_EQ(stored.name, " a\nb\nc\t");
    EXPECT_EQ(stored.coins, 7);
}

TEST(RecordTest, PathsAndCallsReachIntoARecord) {
    Profile profile{.badges = {{3}, {4}}};
    SetPath(SlotOf(profile), "badges.1.id", 9);
    SetPath(SlotOf(profile), "tint.a", 0.5);
    EXPECT_EQ(profile.badges[1].id, 9);
    EXPECT_EQ(profile.tint.a, 0.5f);
    // A vector's count can be read by path but not set, as the throw below shows.
    EXPECT_EQ(GetPath(SlotOf(profile), "badges.count"), Value(2));
    // coins starts at its default 5, so gaining 2 returns 7.
    EXPECT_EQ(CallMethod(SlotOf(profile), "Gain", std::array{Value(2)}), Value(7));

    EXPECT_THROW(GetPath(SlotOf(profile), "badges.2.id"), ValueError);
    EXPECT_THROW(SetPath(SlotOf(profile), "badges.count", 1), ValueError);
    EXPECT_THROW(CallMethod(SlotOf(profile), "Gain"), ValueError);
}

namespace Left {
struct Twin {};
}  // namespace Left
namespace Right {
struct Twin {};
}  // namespace Right

using RegistryTest = EngineTest;

TEST_F(RegistryTest, AShortNameServesOnlyWhileItIsUnique) {
    // The order matters: the short name is looked up while one Twin is registered, and becomes
    // ambiguous with the second. Full names still work, without the outer namespaces.
    Registry::Add<Left::Twin>(Module::Game);
    EXPECT_EQ(Registry::Find("Twin"), &TypeOf<Left::Twin>());
    Registry::Add<Right::Twin>(Module::Game);
    EXPECT_THAT([] { Registry::Get("Twin"); },
                ThrowsMessage<ValueError>(HasSubstr("Left.Twin or Right.Twin")));
    EXPECT_EQ(Registry::Find("Right.Twin"), &TypeOf<Right::Twin>());
}

}  // namespace
}  // namespace Engine
