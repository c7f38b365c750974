/*
 * Stores, reloads and damages a whole save record held as XML in the preferences. Load either
 * reads the record or starts a new one, makes it the current instance and then calls back. Code
 * that knows only the base type reaches the same object through BaseData::Instance. A record that
 * can't be read is moved to a separate key, so starting afresh never costs the player the old
 * text.
 */
#include "foundation/save/save.h"

#include "engine/device/preferences.h"
#include "support/engine_test.h"
#include "support/mutations.h"

namespace Orvane::SaveSystem {

struct TestData : LevelBasedData {
    static void Reflect(Type<TestData>& type) {
        // The base must be registered for its fields to be stored too; they come before the fields
        // listed here.
        type.Base<LevelBasedData>();
        type.Field("motto", &TestData::motto);
        type.Field("scores", &TestData::scores);
    }

    std::string motto = "none";
    std::vector<int> scores;
};

namespace {

using testing::ElementsAre;
using SaveTest = EngineTest;

// Differs from the loader's own output on purpose. It declares utf-16 although it is a plain char
// string, leaves out some fields, has an empty one and hides a second coins element inside an
// unknown one, which must not replace the 12.
constexpr const char* FOREIGN_RECORD = R"(<?xml version="1.0" encoding="utf-16"?>
<TestData xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <version />
  <coins>12</coins>
  <unknown><coins>1</coins></unknown>
  <sounds>false</sounds>
  <motto>&lt;é&#x20AC; &amp; co&gt;</motto>
  <scores>
    <int>4</int>
  </scores>
</TestData>)";

TEST_F(SaveTest, TheFirstLoadStoresANewRecordAndThenCallsBack) {
    EXPECT_EQ(BaseData::GetInstance<TestData>(), nullptr);
    // Without a record the typed getter returns null, while Instance throws.
    EXPECT_THAT(&BaseData::Instance,
                testing::ThrowsMessage<std::logic_error>("No class inherit from BaseData"));

    std::string calls;
    Save::onLoaded->Add(&owner, [&] { calls += " onLoaded"; });
    // The callback can already read the version of the new record, and it runs before the onLoaded
    // listeners.
    Save::Load<TestData>([&] { calls += BaseData::Instance().version; });
    EXPECT_EQ(calls, Product::Version() + " onLoaded");
    EXPECT_THAT(
        *Preferences::Get("SAVE"),
        testing::ContainsRegex("<TestData.*<version>.*<coins>0<.*<firstConnection>false<.*<vibrations>true<"
                               ".*<sounds>true<.*<level>0<.*<motto>none<"));
}

TEST_F(SaveTest, TheCurrentRecordSurvivesARelaunch) {
    Save::Load<TestData>()->motto = " <a & b>\n";
    // Instance is the very record that was just loaded, so one Store saves the motto and the
    // coins.
    BaseData::Instance().coins = 7;
    Save::Store(BaseData::Instance());
    Relaunch();

    const auto loaded = Save::Load<TestData>();
    EXPECT_EQ(loaded->motto, " <a & b>\n");
    EXPECT_EQ(BaseData::Instance().coins, 7);

    // Constructing a record makes it the current one, and destroying it gives the place back to
    // the one before. While the plain record is current, asking for TestData is a bad cast.
    auto newer = std::make_unique<BaseData>();
    EXPECT_EQ(&BaseData::Instance(), newer.get());
    EXPECT_THROW(BaseData::GetInstance<TestData>(), std::bad_cast);
    newer.reset();
    EXPECT_EQ(BaseData::GetInstance<TestData>(), loaded.get());
}

TEST_F(SaveTest, LoadsWhatAnotherWriterMade) {
    Preferences::Set("Other", FOREIGN_RECORD);
    const auto data = Save::Load<TestData>({}, "Other");
    EXPECT_EQ(data->version, "");
    EXPECT_EQ(data->coins, 12);
    // The vibrations are missing from the record and keep their default of true.
    EXPECT_TRUE(data->vibrations && !data->sounds);
    EXPECT_EQ(data->motto, "<é€ & co>");
    EXPECT_THAT(data->scores, ElementsAre(4));
}

TEST_F(SaveTest, AnUnreadableRecordIsKeptAside) {
    for (const char* text :
         {"", "<Other/>", "<TestData><coins>5</coins><level>4294967296</level></TestData>"}) {
        Preferences::Set("SAVE", text);
        EXPECT_EQ(Save::Load<TestData>()->coins, 0);
        // Loads the replacement, which is sound, so the two loads together log one error.
        Save::Load<TestData>();
        EXPECT_EQ(Preferences::Get("SAVE.damaged"), text);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    // The latest damaged text has the plain key. Older ones move to the next free number: the
    // empty text went to 2 when "<Other/>" arrived, and that went to 3 with the last record.
    EXPECT_EQ(Preferences::Get("SAVE.damaged-2"), "");
    EXPECT_EQ(Preferences::Get("SAVE.damaged-3"), "<Other/>");
}

TEST_F(SaveTest, NoDamageStopsALoad) {
    for (const std::string& text : Mutations(FOREIGN_RECORD)) {
        Preferences::Set("SAVE", text);
        ASSERT_NO_THROW(Save::Load<TestData>()) << text;
        // A mutation may still be readable; when it is not, its exact text must have been kept.
        if (!TakeErrors().empty()) {
            ASSERT_EQ(Preferences::Get("SAVE.damaged"), text);
            // Without this, each further damaged text would push the previous one to another
            // numbered key.
            Preferences::Delete("SAVE.damaged");
        }
    }
}

}  // namespace
}  // namespace Orvane::SaveSystem
