/*
 * Converts between seconds since 1970 and calendar fields, and fills those fields into text
 * patterns.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/scalar.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr double SECONDS_PER_DAY = 86400.0;

}  // namespace

DateTime DateTime::Now() {
    return FromTimestamp(Time::LocalTimestamp());
}

DateTime DateTime::FromTimestamp(double seconds) {
    // The test is negated so that NaN, which fails every comparison, throws too. The first moment
    // of the year 10000 is already outside.
    if (!(seconds >= DateTime{1}.Timestamp() && seconds < DateTime{10000}.Timestamp())) {
        throw std::out_of_range("The timestamp is no date");
    }
    // Rounding down keeps times before 1970 right: -1 gives day -1 and 86399 seconds of that day,
    // hence 1969-12-31 23:59:59.
    const int days = FloorToInt(seconds / SECONDS_PER_DAY);
    const double ofDay = seconds - days * SECONDS_PER_DAY;
    const int minutes = FloorToInt(ofDay / 60.0);
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = minutes / 60,
            .minute = minutes % 60,
            .second = ofDay - minutes * 60.0};
}

double DateTime::Timestamp() const {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return date.time_since_epoch().count() * SECONDS_PER_DAY + hour * 3600.0 + minute * 60.0 + second;
}

std::string DateTime::Format(std::string_view pattern) const {
    // The order matters: with "yy" ahead of "yyyy", the year 2024 would come out as "2424". Each
    // value is padded with zeros to the length of its token, so 7 fills "MM" as "07".
    const std::pair<std::string_view, int> parts[] = {
        {"yyyy", year}, {"yy", year % 100},        {"MM", month}, {"dd", day}, {"HH", hour},
        {"mm", minute}, {"ss", FloorToInt(second)}};
    std::string text(pattern);
    for (const auto& [token, value] : parts) {
        text = ReplaceAll(text, token, fmt::format("{:0{}}", value, token.size()));
    }
    return text;
}

}  // namespace Engine
