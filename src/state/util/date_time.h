// The server's date-time texts, "2013-05-01 12:30:45.0", as local time.
#pragma once

#include "engine/base/ref.h"

#include <ctime>
#include <string_view>

namespace jolvak {

struct DateParts {
    int nYear = 0;
    int nMonth = 0; ///< 1-12
    int nDay = 0;
    int nHour = 0;
    int nMinute = 0;
    int nSecond = 0;
    int nDayMillis = 0; ///< day, hour, minute and second in milliseconds, wrapped to 32 bits
};

struct TimeConvert : engine::Creatable<TimeConvert>, DateParts {
    /// A part counts once its separator follows: without a fraction the second stays 0.
    bool init(std::string_view text);

    int tTime = 0;       ///< seconds since the epoch
    int nDayNumber = 0;  ///< 1 for 1 January of year 1
    int nWeekNumber = 0; ///< weeks start on Sunday
    int nWeekday = 0;    ///< 0 for Sunday
};

struct CTime : DateParts {
    /// 0 means now.
    explicit CTime(std::time_t seconds = 0);
    CTime(int year, int month, int day, int hour, int minute, int second);

    /// Seconds since the epoch.
    std::time_t GetTime() const;

    /// Takes the parts from a text and returns `nDayMillis`.
    int Get_TimeToDate(std::string_view text);
};

} // namespace jolvak
