/*
 * Converts between text and numbers, money, numerals, Base64 and times, and compares the results
 * with exact strings. Reading is expected to ignore the current culture, while money is written
 * according to it, so several cases switch the culture partway and everything after the switch
 * depends on it. Rounding differs between the helpers, and many inputs sit exactly on a limit or a
 * half to pin it down.
 */
#include "engine/core/culture.h"
#include "foundation/text/base64.h"
#include "foundation/text/number_extensions.h"
#include "foundation/text/string_extensions.h"
#include "foundation/text/time_extensions.h"
#include "support/engine_test.h"
#include "support/mutations.h"

namespace Orvane {
namespace {

using namespace NumberExtensions;
using namespace StringExtensions;
using namespace TimeExtensions;
using testing::ThrowsMessage;
using TextTest = EngineTest;

// Equals 2^96 - 1, so adding 1 must overflow while adding 0.4 rounds back to it.
constexpr const char* LARGEST_DECIMAL = "79228162514264337593543950335";

TEST_F(TextTest, ReadsValuesAlikeInEveryCulture) {
    // German writes a comma where English writes a point; reading by the current culture would
    // change the results in the second round.
    for (const char* culture : {"en-US", "de-DE"}) {
        Culture::SetCurrent(Culture::Named(culture));
        EXPECT_EQ(ToFloat(""), 0.0f);
        EXPECT_EQ(ToFloat("1,000.5"), 1000.5f);
        EXPECT_EQ(ToDouble("12.5%"), 0.125);
        // The minus may follow the number, even before the percent sign: -12.5 / 100 = -1/8.
        EXPECT_EQ(ToDecimal("12.5-%"), -Decimal(1) / 8);
        EXPECT_EQ(ToInt(" -12 "), -12);
    }
    EXPECT_THAT([] { ToFloat("5%%"); }, ThrowsMessage<FormatError>("Unexpected percentage string"));
    EXPECT_THROW(ToFloat("%"), FormatError);
    EXPECT_THROW(ToInt("5%"), FormatError);
    EXPECT_THROW(ToDecimal("1e2"), FormatError);
    EXPECT_FALSE(ToBool("FALSE"));
    // Neither "0" nor an empty text counts as false.
    EXPECT_TRUE(ToBool("0") && ToBool(""));
    // The stray byte is not valid UTF-8 and comes back as the replacement character.
    EXPECT_EQ(FromBytes(ToBytes("é\xFF")), "é\uFFFD");
}

TEST_F(TextTest, NumberReadersAnswerAnyBytes) {
    const std::function<void(std::string_view)> readers[] = {ToInt, ToFloat, ToDouble, ToDecimal,
                                                             FromCountdownString};
    for (const char* input :
         {"-2147483648", " +1,234.5e+300%", "7922816251426433759354395033.55", "24855:03:14:07"}) {
        for (const std::string& text : Mutations(input)) {
            for (const auto& read : readers) {
                try {
                    read(text);
                } catch (const FormatError&) {
                }
            }
        }
    }
}

TEST_F(TextTest, DecimalsAreExactAndRoundHalvesToEven) {
    const Decimal largest = ToDecimal(LARGEST_DECIMAL);
    // Sums keep the longer fraction, hence "0.30", and products add the lengths, hence "-0.030". A
    // half goes to the even neighbour: the largest value less 0.5 ends in 334.5 and becomes 334,
    // and the tiny number ending in 25 is cut to 2, not 3.
    const std::pair<Decimal, const char*> cases[] = {
        {ToDecimal("0.1") + ToDecimal("0.20"), "0.30"},
        {ToDecimal("0.001") - 10, "-9.999"},
        {ToDecimal("-1.5") * ToDecimal("0.02"), "-0.030"},
        {Decimal(2) / 3, "0.6666666666666666666666666667"},
        {Decimal(100) / ToDecimal("0.25"), "400"},
        {largest - ToDecimal("0.5"), "79228162514264337593543950334"},
        {largest + ToDecimal("0.4"), LARGEST_DECIMAL},
        {ToDecimal("0.00000000000000000000000000025"), "0.0000000000000000000000000002"},
        {Remap<Decimal>(5, 0, 10, 0, 3), "1.5"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.ToString(), text);
    EXPECT_THROW(largest + 1, std::overflow_error);
    EXPECT_THROW(largest / 0, std::domain_error);
    EXPECT_FALSE(largest == -largest);
}

TEST_F(TextTest, Base64FollowsTheStandard) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // In turn: missing padding, too much padding, data after the padding and a character outside
    // the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9!"})
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
}

TEST_F(TextTest, HugeMoneyRoundsDownAndBuildsItsOwnTable) {
    // The table of suffixes is built by the first conversion, so this has to be checked before one
    // runs.
    EXPECT_FALSE(HugeMoneySuffixesInitialized());
    // Rounding goes towards minus infinity, so -1500.5 gives -1,501. 1150 is delicate because 1.15
    // * 100 falls just below 115 in binary. The letters start with aa at 1e15 and advance every
    // three powers of ten: 1e306 is (306 - 15) / 3 = 97 steps on, and 97 = 3 * 26 + 19 gives d and
    // t.
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {999.9, "999"},
                                                    {-1500.5, "-1,501"},
                                                    {1000, "1.00K"},
                                                    {1150, "1.15K"},
                                                    {1999, "1.99K"},
                                                    {1234567, "1.23M"},
                                                    {1.5e15, "1.50aa"},
                                                    {5.555e90, "5.55az"},
                                                    {5.555e93, "5.55ba"},
                                                    {1e306, "1.00dt"},
                                                    {INFINITY, "Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToHugeMoneyString(value), text);

    Culture::SetCurrent(Culture::Named("de-DE"));
    EXPECT_EQ(ToHugeMoneyString(1234567, 1), "1,2M");
}

TEST_F(TextTest, MoneyFollowsTheCulture) {
    EXPECT_EQ(ToMoneyString(2.999, "$", 2), "$2.99");
    // The float version rounds to the nearest cent, while the double version above cuts off.
    EXPECT_EQ(ToMoneyString(2.999f, "$", 2), "$3.00");
    EXPECT_EQ(ToMoneyString(-1200), "-$1,200");
    Culture::SetCurrent(Culture::Named("de-DE"));
    EXPECT_EQ(ToMoneyString(1234.5, "€", 2, CurrencySymbolPosition::SpaceAfter), "1.234,50 €");
}

TEST_F(TextTest, OrdinalsNumeralsAndRemapping) {
    std::string ordinals;
    // 11 to 13 take "th" despite their last digit, and so does 112, which ends in 12.
    for (const int value : {0, 1, 2, 3, 4, 11, 12, 13, 21, 112, -1}) ordinals += ToOrdinalString(value) + " ";
    EXPECT_EQ(ordinals, "0th 1st 2nd 3rd 4th 11th 12th 13th 21st 112th -1th ");

    // Zero has no numeral and gives an empty text, while 4000 throws.
    EXPECT_EQ(ToRoman(3999) + " " + ToRoman(444) + ToRoman(0), "MMMCMXCIX CDXLIV");
    EXPECT_THAT([] { ToRoman(4000); }, ThrowsMessage<std::out_of_range>("insert value betwheen 1 and 3999"));
    // The exact results are 1.5 and 2.5; both become 2 because halves go to the even number.
    EXPECT_EQ(Remap(5, 0, 10, 0, 3), 2);
    EXPECT_EQ(Remap(5, 0, 10, 0, 5), 2);
    // Values outside the source range are not clamped, and the target range may run downwards: 4 +
    // 1.5 * (2 - 4) = 1.
    EXPECT_EQ(Remap(15.0f, 0.0f, 10.0f, 4.0f, 2.0f), 1.0f);
}

TEST_F(TextTest, CountdownsAndTimestamps) {
    EXPECT_EQ(ToCountdownString(3725, true), "01:02:05");
    // Without hours the minutes run past 59: 3725 = 62 * 60 + 5.
    EXPECT_EQ(ToCountdownString(3725, false), "62:05");
    std::string left;
    // A larger unit appears once its length is exceeded, so exactly 3600 seconds still read as
    // 60min and 60 as 60s.
    for (const int seconds : {3601, 3600, 61, 60, 0}) left += ToTimeLeftString(seconds) + " ";
    EXPECT_EQ(left, "1h 60min 1min 60s 0s ");
    EXPECT_EQ(FromCountdownString("1:02:05"), 3725);
    // The last four parts are days, hours, minutes and seconds: 2 * 86400 + 1. The extra 9 in
    // front adds nothing, yet a part in that place must still be a number.
    EXPECT_EQ(FromCountdownString("9:2:00:00:01"), 172801);
    EXPECT_THROW(FromCountdownString("x:2:00:00:01"), FormatError);

    const DateTime start = DateTime::Now();
    RunSeconds(1.5);
    EXPECT_NEAR(SecondsSince(start), 1.5, 0.02);
    EXPECT_EQ(SecondsUntilTimestamp(static_cast<int>(ToTimestamp(start))), -1);
}

}  // namespace
}  // namespace Orvane
