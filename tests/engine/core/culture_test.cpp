/*
 * Checks how text depends on culture: choosing one from the environment, writing and reading
 * numbers, filling composite formats, changing case and sorting, with timestamps at the end. Calls
 * that are given no number format use the current culture, which is en-US at each launch. A test
 * that sets another culture therefore changes all the later calls in it that rely on the default.
 */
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
    // An empty LC_ALL counts as unset, so LANG decides, without its encoding and modifier. Once
    // filled, LC_ALL wins over LANG.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Culture::FromEnvironment().Name(), "de-DE");
    setenv("LC_ALL", "fr_CA", 1);
    EXPECT_EQ(Culture::FromEnvironment().Language(), SystemLanguage::French);

    Culture::SetCurrent(Culture::FromEnvironment());
    // The environment still says fr_CA here, yet the new run starts in en-US: it is consulted only
    // through FromEnvironment.
    Relaunch();
    EXPECT_EQ(Culture::Current().Name(), "en-US");
    // The environment belongs to the whole process and would carry over into later tests.
    unsetenv("LC_ALL");
    unsetenv("LANG");

    for (const char* name : {"", "C", "C.UTF-8", "POSIX", "\xFF?!"})
        EXPECT_EQ(Culture::Named(name).Name(), "en-US");
    // A known culture whose language has no entry of its own in SystemLanguage.
    EXPECT_EQ(Culture::Named("ja_JP").Language(), SystemLanguage::Other);
}

TEST_F(CultureTest, FormatsNumbersByPattern) {
    // Halves round away from zero, judged by the shortest decimal form: 1.005 gives 1.01 although
    // the stored double lies slightly below it. A value that rounds to zero loses its minus.
    // Without a pattern a double shows up to 15 digits and turns to exponents at 1e15 and below
    // 0.0001, while R writes as many digits as it takes to read the same value back.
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
        {1234.5678, "E", "1.234568E+003", "1,234568E+003"},
        {-0.00012, "e1", "-1.2e-004", "-1,2e-004"},
        {9.9999, "E2", "1.00E+001", "1,00E+001"},
        {0.0, "E0", "0E+000", "0E+000"},
        {0.5, "P", "50.00 %", "50,00 %"},
        {-12.5, "P0", "-1,250 %", "-1.250 %"},
        {0.1 + 0.2, "R", "0.30000000000000004", "0,30000000000000004"},
        {1e15, "R", "1E+15", "1E+15"},
        {-1.2345678901234568e17, "r", "-1.2345678901234568E+17", "-1,2345678901234568E+17"},
    };
    const NumberFormat german = Culture::Named("de-DE").Numbers();
    for (const auto& each : cases) {
        EXPECT_EQ(FormatNumber(each.value, each.pattern), each.english);
        EXPECT_EQ(FormatNumber(each.value, each.pattern, german), each.german);
    }
    // A float gets 7 digits by default, not the 15 of a double.
    EXPECT_EQ(FormatNumber(1.0f / 3), "0.3333333");
    // The lowest value has no positive counterpart in its type, so it cannot be formatted by
    // negating it first.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // Indian grouping takes three digits first and then pairs.
    EXPECT_EQ(FormatNumber(12345678, "N0", Culture::Named("hi-IN").Numbers()), "1,23,45,678");
    EXPECT_EQ(FormatNumber(1.0f / 3, "R"), "0.33333334");
    EXPECT_EQ(FormatNumber(16777216.0f, "R"), "16777216");

    // The number after D is a minimum of digits: the sign is not counted and longer values are not
    // cut. Negative values in X show their two's complement at the width of the type, 16 digits
    // here and 8 for the int below.
    const struct {
        std::int64_t value;
        const char *pattern, *text;
    } integers[] = {
        {7, "D3", "007"},
        {-7, "d3", "-007"},
        {12345, "D3", "12345"},
        {0, "D", "0"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFFFFFFFFFF"},
        {12345, "E2", "1.23E+004"},
        {1, "P", "100.00 %"},
        {-1234, "N", "-1,234.00"},
    };
    for (const auto& each : integers) EXPECT_EQ(FormatNumber(each.value, each.pattern, {}), each.text);
    EXPECT_EQ(FormatNumber(-2, "X"), "FFFFFFFE");
    // R is refused for integers, just as D and X are refused for floating point.
    for (const char* pattern : {"Q2", "R"}) EXPECT_THROW(FormatNumber(1, pattern), FormatError) << pattern;
    for (const char* pattern : {"D", "X2"}) EXPECT_THROW(FormatNumber(1.0, pattern), FormatError) << pattern;
}

TEST_F(CultureTest, FillsCompositeFormats) {
    Culture::SetCurrent(Culture::Named("fr-FR"));
    // Doubled braces become single ones, a bool is written as True, and a null pointer leaves
    // nothing.
    EXPECT_EQ(FormatText("{{{1}}} {0:0.0}s {2}{3}", 1.25f, "lap", true, nullptr), "{lap} 1,3s True");
    EXPECT_EQ(FormatText({.decimalSeparator = ",", .groupSeparator = " "}, "{0:#,0.00}", {1234.5f}),
              "1 234,50");
    // A positive width aligns right, a negative one left, and a width that is too small cuts
    // nothing. Width counts characters, not bytes: é takes two bytes in UTF-8 but fills one place.
    EXPECT_EQ(FormatText("[{0,4}|{1,-3}|{2,6:D3}|{1,1}|{0:X}]", 7, "é", 5), "[   7|é  |   005|é|7]");
    EXPECT_EQ(JoinText(U'é', u'ß', u8'a', L'€', 'x', U'\U0001F600', std::optional<char32_t>(U'ø')),
              "éßa€x😀ø");
    // A lone surrogate and a value beyond U+10FFFF are no characters, so each becomes the
    // replacement character.
    EXPECT_EQ(FormatText("[{0,3}|{1}|{2}]", U'é', u'\xD800', U'\x110000'), "[  é|\uFFFD|\uFFFD]");

    // Does not fit a signed 64-bit integer, and a double would lose its last digits. P0 even needs
    // a hundred times the value, which overflows 64 bits.
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(FormatText({}, "{0} {0:G} {0:D21} {0:N0} {0:#,0} {0:E2} {0:P0} {0:X} {0:x4}", {most}),
              "18446744073709551615 18446744073709551615 018446744073709551615 18,446,744,073,709,551,615 "
              "18,446,744,073,709,551,615 1.84E+019 1,844,674,407,370,955,161,500 % FFFFFFFFFFFFFFFF "
              "ffffffffffffffff");
    EXPECT_EQ(FormatText("{0} {1}", 9223372036854775808ull, std::uint32_t{4000000000}),
              "9223372036854775808 4000000000");
    for (const char* broken : {"{1}", "{-1}", "{}", "{0", "0}", "{x:0}", "{0,x}", "{0,-1000000}"}) {
        EXPECT_THROW(FormatText(broken, 1), FormatError) << broken;
    }
}

TEST_F(CultureTest, ParsesNumbers) {
    EXPECT_EQ(ParseDouble(" -1,234.5e2\t"), -123450.0);
    EXPECT_EQ(ParseDouble(".5"), 0.5);
    // Too small a number becomes zero, even with an exponent that no int can hold, but 1e39 in the
    // list below is refused because it exceeds the largest float.
    EXPECT_EQ(ParseFloat("1e-99999999999"), 0.0f);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    for (const char* text :
         {"", " ", ".", "-", "1e", "1.2.3", ",1", "1 2", "0x10", "1-", "1e39", "1e99999999999"}) {
        EXPECT_EQ(TryParseFloat(text), std::nullopt) << text;
    }
    // Integers take no decimal point, group separator or exponent, and 2147483648 is one more than
    // an int holds.
    for (const char* text : {"2147483648", "1.0", "1,000", "1e2"})
        EXPECT_THROW(ParseInt(text), FormatError) << text;

    Culture::SetCurrent(Culture::Named("fr-FR"));
    EXPECT_EQ(ParseFloat("1 234,5"), 1234.5f);
    // The group separator that FormatNumber writes for French must be accepted when read back.
    EXPECT_EQ(ParseFloat(FormatNumber(1234.5f, "N1")), 1234.5f);
    EXPECT_THROW(ParseFloat("1.5"), FormatError);
}

TEST_F(CultureTest, ChangesCaseAndSorts) {
    const Culture& english = Culture::Current();
    EXPECT_EQ(english.Capitalize("éCOLE Été"), "École été");
    EXPECT_EQ(english.Capitalize(""), "");
    EXPECT_EQ(english.ToUpper("mini"), "MINI");
    // Turkish keeps the dot on a capital i.
    EXPECT_EQ(Culture::Named("tr-TR").ToUpper("mini"), "MİNİ");
    // Comparing bytes would put "Banana" first, since capitals have the lower codes.
    EXPECT_TRUE(english.SortsBefore("apple", "Banana"));
    // English sorts ö with o, while Swedish places it after z.
    EXPECT_TRUE(english.SortsBefore("öl", "zoo"));
    EXPECT_FALSE(Culture::Named("sv-SE").SortsBefore("öl", "zoo"));
}

TEST(DateTime, ConvertsAndFormatsTimestamps) {
    const DateTime leapDay{2024, 2, 29, 23, 5, 9.75};
    EXPECT_EQ(leapDay.Timestamp(), 1709247909.75);
    EXPECT_EQ(DateTime::FromTimestamp(1709247909.75).Format("yyMMdd-HHmmss"), "240229-230509");
    // One second before 1970 must step back into the previous day and year, not round towards
    // zero.
    EXPECT_EQ(DateTime::FromTimestamp(-1).Format("yyyy-MM-dd HH:mm:ss"), "1969-12-31 23:59:59");
    EXPECT_THROW(DateTime::FromTimestamp(1e300), std::out_of_range);
}

}  // namespace
}  // namespace Engine
