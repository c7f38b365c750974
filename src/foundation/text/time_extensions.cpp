/*
 * Measures the time between a timestamp and the local clock, and converts lengths of time to and
 * from short text. The `DateTime` and integer versions both go through the double ones, so the
 * clock is read in just two functions.
 */
#include "foundation/text/time_extensions.h"

#include <array>
#include <utility>

#include "engine/core/number_parsing.h"
#include "engine/core/text.h"
#include "engine/core/text_format.h"

namespace Orvane::TimeExtensions {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

}  // namespace

double ToTimestamp(const DateTime& dateTime) {
    return dateTime.Timestamp();
}

double SecondsSinceTimestamp(double timestamp) {
    return Time::LocalTimestamp() - timestamp;
}

double SecondsUntilTimestamp(double timestamp) {
    return timestamp - Time::LocalTimestamp();
}

int SecondsSinceTimestamp(int timestamp) {
    // The cast selects the double overload; without it the function would call itself.
    return TruncateToInt(SecondsSinceTimestamp(static_cast<double>(timestamp)));
}

int SecondsUntilTimestamp(int timestamp) {
    return TruncateToInt(SecondsUntilTimestamp(static_cast<double>(timestamp)));
}

double SecondsSince(const DateTime& dateTime) {
    return SecondsSinceTimestamp(ToTimestamp(dateTime));
}

double SecondsUntil(const DateTime& dateTime) {
    return SecondsUntilTimestamp(ToTimestamp(dateTime));
}

std::string ToCountdownString(int seconds, bool hasHours) {
    // Minutes are not wrapped at 60 here, so an hour or more still shows in full.
    if (!hasHours) return FormatText("{0:00}:{1:00}", seconds / MINUTE, seconds % MINUTE);
    return FormatText("{0:00}:{1:00}:{2:00}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

std::string ToTimeLeftString(int seconds) {
    // The comparisons are strict, so 3600 is "60min" and 60 is "60s". Whatever is left over is
    // dropped: 7199 is "1h".
    if (seconds > HOUR) return JoinText(seconds / HOUR, "h");
    if (seconds > MINUTE) return JoinText(seconds / MINUTE, "min");
    return JoinText(seconds, "s");
}

int FromCountdownString(std::string_view countdown) {
    // Ordered from the last part of the text to the first. The 64-bit type keeps the products
    // below from overflowing.
    constexpr std::array<std::int64_t, 4> UNITS{1, MINUTE, HOUR, DAY};
    const std::vector<std::string_view> parts = Split(countdown, ':');
    std::int64_t total = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Counts from the right, so that the seconds come first however many parts there are:
        // "1:02:05" is 5 + 2 * 60 + 1 * 3600 = 3725.
        const int amount = ParseInt(parts[parts.size() - 1 - i]);
        if (i < UNITS.size()) total += amount * UNITS[i];
    }
    // 24856 days, for instance, is 2147558400 seconds, just above the largest int.
    if (!std::in_range<int>(total)) ThrowNotANumber(countdown);
    return static_cast<int>(total);
}

}  // namespace Orvane::TimeExtensions
