#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A reading of the wall clock, in no time zone.
struct DateTime {
    /// The local date and time of this frame.
    static DateTime Now();
    /// From seconds since 1970-01-01 00:00. Throws `std::out_of_range` outside the years 1 to 9999.
    static DateTime FromTimestamp(double seconds);

    double Timestamp() const;
    /// Fills in "yyyy", "yy", "MM", "dd", "HH", "mm" and "ss", and copies the rest of the pattern.
    std::string Format(std::string_view pattern) const;

    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    double second = 0.0;
};

}  // namespace Engine
