// Wall-clock times of local dates, so that date tests hold in any time zone.
#pragma once

#include <cstdint>
#include <ctime>

namespace pellora::testing {

// Milliseconds since 1970 of noon on the local date (month 1 to 12).
inline int64_t localNoonMilliseconds(int year, int month, int day) {
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = 12;
    date.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&date)) * 1000;
}

} // namespace pellora::testing
