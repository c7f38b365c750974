/*
 * Checks preference fields together with the stored form of their values. Binarise turns a value
 * into Base64 text and Debinarise reverses it; names go through the same conversion before they
 * serve as keys. A field loads its value when it is constructed, changes it in memory and writes
 * it on Save. The cases look at the stored text directly, and use kills and relaunches to tell
 * what was flushed from what was merely set.
 */
#include "engine/core/number_format.h"
#include "engine/device/preferences.h"
#include "foundation/save/preference_fields.h"
#include "foundation/text/base64.h"
#include "support/engine_test.h"
#include "support/mutations.h"

namespace Orvane::SaveSystem {

// Stands outside the unnamed namespace because its qualified name becomes part of the stored
// enumerator.
struct TestProfile {
    enum class Consent { Ask, Never };
};

namespace {

using namespace std::string_literals;
using StringExtensions::Binarise;
using StringExtensions::Debinarise;
using testing::ElementsAre;
using ConsentField = EnumPreferenceField<TestProfile::Consent, TestProfile>;

class PreferenceFieldTest : public EngineTest {
protected:
    // The name is converted like a value, so a lookup with the plain name would miss the entry.
    static std::optional<std::string> Stored(const std::string& name) {
        return Preferences::Get(Binarise(name));
    }
    static void Store(const std::string& name, std::string text) {
        Preferences::Set(Binarise(name), std::move(text));
    }

    /// The stored text of a stream with that one record.
    static std::string Stream(const std::string& record) {
        // The s suffix keeps the whole literal; as a plain C string it would end at its first zero
        // byte.
        return Base64::Encode("\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0"s + record + "\x0B");
    }
};

TEST_F(PreferenceFieldTest, StoredFormsMatchExistingFiles) {
    // Each pair is checked in both directions, so these texts pin the format byte for byte. A
    // change that breaks one would make values that are already stored unreadable. The text of 300
    // characters is there because its length no longer fits in one byte: 300 = 44 + 2 * 128.
    const std::pair<StoredValue, std::string> cases[] = {
        {"AdsInterSeen"s, "AAEAAAD/////AQAAAAAAAAAGAQAAAAxBZHNJbnRlclNlZW4L"},
        {""s, "AAEAAAD/////AQAAAAAAAAAGAQAAAAAL"},
        {0, "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACAAAAAAL"},
        {false, "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs="},
        {std::string(300, 'x'), Stream("\6\1\0\0\0\xAC\2"s + std::string(300, 'x'))},
        {1.0f, Stream("\4\1\0\0\0\15System.Single\1\0\0\0\7m_value\0\x0B\0\0\x80\x3F"s)},
        {-2.0, Stream("\4\1\0\0\0\15System.Double\1\0\0\0\7m_value\0\6\0\0\0\0\0\0\0\xC0"s)},
        {Decimal::Parse("-553402322297185894.41"),  // 3 * 2^64 + 2 * 2^32 + 1, in hundredths.
         Stream("\4\1\0\0\0\16System.Decimal\4\0\0\0\5flags\2hi\2lo\3mid\0\0\0\0\10\10\10\10"
                "\0\0\2\x80\3\0\0\0\1\0\0\0\2\0\0\0"s)},
        {StoredEnum{"A.B+C", 2},
         Stream("\x0C\2\0\0\0\75Orvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
                "\5\1\0\0\0\5A.B+C\1\0\0\0\7value__\0\10\2\0\0\0\2\0\0\0"s)},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Binarise(value), text);
        EXPECT_EQ(Debinarise(text), value);
    }
}

TEST_F(PreferenceFieldTest, TheReaderAnswersAnyBytes) {
    // FormatError is the one accepted failure; another exception would fail the test.
    const auto survive = [](const std::string& text) {
        try {
            Debinarise(text);
        } catch (const FormatError&) {
        }
    };
    for (const StoredValue& value :
         std::vector<StoredValue>{"text"s, 1, true, 1.0, Decimal(1), StoredEnum{"E", 1}}) {
        const std::string bytes = Base64::Decode(Binarise(value));
        for (const std::string& text : Mutations(Binarise(value))) survive(text);
        // Damaging the decoded bytes and encoding them again gets past the Base64 check, so the
        // damage reaches the record reader itself.
        for (const std::string& damaged : Mutations(bytes)) survive(Base64::Encode(damaged));
        // Every shorter prefix, from empty to one byte less than the whole, must be refused and
        // not read as a smaller value.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_THROW(Debinarise(Base64::Encode(bytes.substr(0, size))), FormatError);
        }
    }
    // A huge length with no text behind it, and a length that never ends, must both be refused as
    // bad format.
    EXPECT_THROW(Debinarise(Stream("\6\1\0\0\0\xFF\xFF\xFF\xFF\7"s)), FormatError);
    EXPECT_THROW(Debinarise(Stream("\6\1\0\0\0"s + std::string(20, '\xFF'))), FormatError);
}

TEST_F(PreferenceFieldTest, OnlyAFlushedSaveSurvivesAKill) {
    IntPreferenceField first("Seen", 3);
    first.AlterValue(1);
    // The constructor has already stored the default of 3, while AlterValue changed just the value
    // in memory.
    EXPECT_EQ(Stored("Seen"), Binarise(3));
    // Passing false writes the 4 without flushing it, so the kill loses it and the next run finds
    // 3 again.
    first.Save(false);
    EXPECT_EQ(Stored("Seen"), Binarise(4));
    Relaunch(Ending::Kill);

    IntPreferenceField second("Seen", 0);
    EXPECT_EQ(second.GetValue(), 3);
    // Goes behind the field's back. If Save wrote the field's unchanged 3, the 9 would be lost; if
    // it did not flush, the kill would bring back the 3.
    Store("Seen", Binarise(9));
    second.Save();  // Unchanged, so it writes nothing but still flushes.
    Relaunch(Ending::Kill);
    EXPECT_EQ(IntPreferenceField("Seen", 0).GetValue(), 9);
}

TEST_F(PreferenceFieldTest, AnUnreadableValueGivesTheDefaultAndStays) {
    // The first text is well formed but holds an int where a bool is wanted; the second can't be
    // decoded at all.
    for (const std::string& text : {Binarise(0), "damaged"s}) {
        Store("Flag", text);
        BoolPreferenceField field("Flag", true);
        field.Save();
        EXPECT_TRUE(field.GetValue());
        // Save must leave the unreadable text in place, since the field was not changed after
        // falling back to its default.
        EXPECT_EQ(Stored("Flag"), text);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre("Loading of Flag failed. Resetting to default values", testing::_));
    }
}

TEST_F(PreferenceFieldTest, IntsAndEnumeratorsReadEachOther) {
    // Constructing the field is enough to store its default.
    ConsentField("Consent", TestProfile::Consent::Never);
    EXPECT_EQ(Stored("Consent"), Binarise(StoredEnum{"Orvane.SaveSystem.TestProfile+Consent", 1}));
    EXPECT_EQ(IntPreferenceField("Consent", 0).GetValue(), 1);
    Store("Consent", Binarise(0));
    EXPECT_EQ(ConsentField("Consent", TestProfile::Consent::Never).GetValue(), TestProfile::Consent::Ask);
}

TEST_F(PreferenceFieldTest, Migrates) {
    Store("Old", Binarise(5));
    IntPreferenceField::MigrateValue("Old", "New");
    // The source is gone by now, so the repeated call must leave the migrated 5 alone. The call
    // after it has equal names and must not delete the value it has just moved.
    IntPreferenceField::MigrateValue("Old", "New");
    IntPreferenceField::MigrateValue("New", "New");
    EXPECT_EQ(Stored("Old"), std::nullopt);
    DoublePreferenceField::MigrateFromInt("New");
    EXPECT_EQ(DoublePreferenceField("New", 0.0).GetValue(), 5.0);
    // The value is a double since the first conversion, so it no longer passes as an int.
    EXPECT_THROW(DoublePreferenceField::MigrateFromInt("New"), ValueError);
}

TEST_F(PreferenceFieldTest, MergesOnlyByReplacing) {
    StringPreferenceField replaced("Name", "mine");
    DecimalPreferenceField kept("Gold", 1, MergeMethod::Highest);
    replaced.MergeWithCloudValue(StoredValue("theirs"s));
    kept.MergeWithCloudValue(StoredValue(Decimal(2)));
    // The merged value is in the preferences without a call to Save.
    EXPECT_EQ(Stored("Name"), Binarise("theirs"s));
    EXPECT_EQ(kept.GetValue(), 1);
    // A cloud value of another type is refused instead of converted.
    EXPECT_THROW(replaced.MergeWithCloudValue(StoredValue(1)), ValueError);
}

}  // namespace
}  // namespace Orvane::SaveSystem
