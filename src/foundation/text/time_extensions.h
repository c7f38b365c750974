#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "foundation/orvane.h"

/// A timestamp is the seconds from 1970-01-01 00:00 to a reading of the local wall clock.
namespace Orvane::TimeExtensions {

double ToTimestamp(const DateTime& dateTime);

double SecondsSinceTimestamp(double timestamp);
double SecondsUntilTimestamp(double timestamp);
// Both truncate.
int SecondsSinceTimestamp(int timestamp);
int SecondsUntilTimestamp(int timestamp);
double SecondsSince(const DateTime& dateTime);
double SecondsUntil(const DateTime& dateTime);

/// 3725 is "01:02:05" with hours, and "62:05" without.
std::string ToCountdownString(int seconds, bool hasHours);
/// "2h", "5min" or "40s".
std::string ToTimeLeftString(int seconds);
/// Reads "[[[days:]hours:]minutes:]seconds". Throws `FormatError` for anything else, or too long a time.
int FromCountdownString(std::string_view countdown);

}  // namespace Orvane::TimeExtensions
