#include "engine/core/culture.h"

#include <cstdlib>
#include <limits>

#include "engine/core/date_time.h"
#include "engine/core/number_parsing.h"
#include "engine/core/text_format.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using CultureTest = EngineTest;

TEST_F(CultureTest, FollowsTheEnvironmentOnlyWhenAsked) {
    setenv("LANG", "de_DE.UTF-8@euro", 1);
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Culture::FromEnvironment().Name(), "de-DE");
    setenv("LC_ALL", "fr_CA", 1);
    EXPECT_EQ(Culture::FromEnvironment().Language(), SystemLanguage::French);

    Culture::SetCurrent(Culture::FromEnvironment());
    Relaunch();
    EXPECT_EQ(Culture::Current().Name(), "en-US");
    unsetenv("LC_ALL");
    unsetenv("LANG");

    for (const char* name : {"", "C", "C.UTF-8", "POSIX", "\xFF?!"})
        EXPECT_EQ(Culture::Named(name).Name(), "en-US");
    EXPECT_EQ(Culture::Named("ja_JP").Language(), SystemLanguage::Other);
}

TEST_F(CultureTest, FormatsNumbersByPattern) {
    const struct {
        double value;
        const char *pattern, *english, *german;
    } cases[] = {
        {0.1 + 0.2, "", "0.3", "0,3"},
        {-0.0, "", "0", "0"},
        {123456789012345.0, "", "123456789012345", "123456789012345"},
        {1.5e15, "", "1.5E+15", "1,5E+15"},
        {0.0001, "", "0.0001", "0,0001"},
        {-0.00001, "", "-1E-05", "-1E-05"},
        {1234.5, "F0", "1235", "1235"},
        {-999999.995, "N2", "-1,000,000.00", "-1.000.000,00"},
        {-1234.5, "C", "-$1,234.50", "-1.234,50\u00a0€"},
        {1.256, "0.##", "1.26", "1,26"},
        {1.005, "0.00", "1.01", "1,01"},
        {2.5, "0.", "3", "3"},
        {-0.004, "0.0", "0.0", "0,0"},
        {0.05, "0.0", "0.1", "0,1"},
        {7, "0000", "0007", "0007"},
        {0.5, "#.0s", ".5s", ",5s"},
        {1234567, "#,0 €", "1,234,567 €", "1.234.567 €"},
        {-std::numeric_limits<double>::infinity(), "0.0", "-Infinity", "-Infinity"},
    };
    const NumberFormat german = Culture::Named("de-DE").Numbers();
    for (const auto& each : cases) {
        EXPECT_EQ(FormatNumber(each.value, each.pattern), each.english);
        EXPECT_EQ(FormatNumber(each.value, each.pattern, german), each.german);
    }
    EXPECT_EQ(FormatNumber(1.0f / 3), "0.3333333");
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(FormatNumber(12345678, "N0", Culture::Named("hi-IN").Numbers()), "1,23,45,678");
    EXPECT_THROW(FormatNumber(1, "Q2"), FormatError);
}

TEST_F(CultureTest, FillsCompositeFormats) {
    Culture::SetCurrent(Culture::Named("fr-FR"));
    EXPECT_EQ(FormatText("{{{1}}} {0:0.0}s {2}{3}", 1.25f, "lap", true, nullptr), "{lap} 1,3s True");
    EXPECT_EQ(FormatText({.decimalSeparator = ",", .groupSeparator = " "}, "{0:#,0.00}", {1234.5f}),
              "1 234,50");
    for (const char* broken : {"{1}", "{-1}", "{}", "{0", "0}", "{x:0}"}) {
        EXPECT_THROW(FormatText(broken, 1), FormatError) << broken;
    }
}

TEST_F(CultureTest, ParsesNumbers) {
    EXPECT_EQ(ParseDouble(" -1,234.5e2\t"), -123450.0);
    EXPECT_EQ(ParseDouble(".5"), 0.5);
    EXPECT_EQ(ParseFloat("1e-99999999999"), 0.0f);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    for (const char* text :
         {"", " ", ".", "-", "1e", "1.2.3", ",1", "1 2", "0x10", "1-", "1e39", "1e99999999999"}) {
        EXPECT_EQ(TryParseFloat(text), std::nullopt) << text;
    }
    for (const char* text : {"2147483648", "1.0", "1,000", "1e2"})
        EXPECT_THROW(ParseInt(text), FormatError) << text;

    Culture::SetCurrent(Culture::Named("fr-FR"));
    EXPECT_EQ(ParseFloat("1 234,5"), 1234.5f);
    EXPECT_EQ(ParseFloat(FormatNumber(1234.5f, "N1")), 1234.5f);
    EXPECT_THROW(ParseFloat("1.5"), FormatError);
}

TEST_F(CultureTest, ChangesCaseAndSorts) {
    const Culture& english = Culture::Current();
    EXPECT_EQ(english.Capitalize("éCOLE Été"), "École été");
    EXPECT_EQ(english.Capitalize(""), "");
    EXPECT_EQ(english.ToUpper("mini"), "MINI");
    EXPECT_EQ(Culture::Named("tr-TR").ToUpper("mini"), "MİNİ");
    EXPECT_TRUE(english.SortsBefore("apple", "Banana"));
    EXPECT_TRUE(english.SortsBefore("öl", "zoo"));
    EXPECT_FALSE(Culture::Named("sv-SE").SortsBefore("öl", "zoo"));
}

TEST(DateTime, ConvertsAndFormatsTimestamps) {
    const DateTime leapDay{2024, 2, 29, 23, 5, 9.75};
    EXPECT_EQ(leapDay.Timestamp(), 1709247909.75);
    EXPECT_EQ(DateTime::FromTimestamp(1709247909.75).Format("yyMMdd-HHmmss"), "240229-230509");
    EXPECT_EQ(DateTime::FromTimestamp(-1).Format("yyyy-MM-dd HH:mm:ss"), "1969-12-31 23:59:59");
    EXPECT_THROW(DateTime::FromTimestamp(1e300), std::out_of_range);
}

}  // namespace
}  // namespace Engine
