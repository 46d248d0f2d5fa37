/*
 * Turns date-time texts into parts and derives numbers from them. `readParts` cuts a text at each
 * separator in turn, and both types go through it and through `localSeconds`, but with different
 * choices: `TimeConvert` drops a last part that has no separator and takes the parts as standard
 * time, while `CTime` reads that part and lets the C library decide on summer time.
 */
#include "state/util/date_time.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "state/util/text.h"

#include <algorithm>
#include <array>

namespace jolvak {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kTmBaseYear = 1900;

struct Part {
    int DateParts::*field = nullptr;
    char end = 0;
};

constexpr std::array<Part, 6> kParts{{
    {&DateParts::nYear, '-'},
    {&DateParts::nMonth, '-'},
    {&DateParts::nDay, ' '},
    {&DateParts::nHour, ':'},
    {&DateParts::nMinute, ':'},
    {&DateParts::nSecond, '.'},
}};

/// The texts come from outside, so sums are made in 64 bits and then wrapped.
int wrapped(std::int64_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

// Month and year are left out. Day 1 at 12:30:45 gives 131,445,000; day 25 at midnight is
// 2,160,000,000, which wraps to -2,134,967,296.
int dayMillis(const DateParts& date) {
    // NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult): misled by kParts' pointers to members
    return wrapped((((std::int64_t{date.nDay} * 24 + date.nHour) * 60 + date.nMinute) * 60 + date.nSecond) * 1000);
}

/// What becomes of a part that the text ends in, before its separator.
enum class OpenPart { Dropped, Read };

DateParts readParts(std::string_view text, OpenPart openPart) {
    DateParts date;
    for (const Part& part : kParts) {
        const auto end = text.find(part.end);
        const bool isOpen = end == std::string_view::npos;
        // In "2013-05-01 12:30:45" the second is open: `Dropped` leaves it 0, `Read` gives 45.
        if (!isOpen || openPart == OpenPart::Read)
            date.*part.field = toInt(text.substr(0, end));
        // Has to come before the cut: with no separator found, `end + 1` would wrap to 0 and the
        // next part would read the same text again.
        if (isOpen)
            break;
        text.remove_prefix(end + 1);
    }
    date.nDayMillis = dayMillis(date);
    return date;
}

enum class DaylightSaving { Never = 0, ByDate = -1 };

std::time_t localSeconds(const DateParts& date, DaylightSaving saving) {
    std::tm parts{};
    parts.tm_year = wrapped(std::int64_t{date.nYear} - kTmBaseYear);
    parts.tm_mon = wrapped(std::int64_t{date.nMonth} - 1);
    parts.tm_mday = date.nDay;
    parts.tm_hour = date.nHour;
    parts.tm_min = date.nMinute;
    parts.tm_sec = date.nSecond;
    parts.tm_isdst = static_cast<int>(saving);
    return std::mktime(&parts);
}

int dayNumber(const DateParts& date) {
    constexpr int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool isLeapYear = (date.nYear % 4 == 0 && date.nYear % 100 != 0) || date.nYear % 400 == 0;
    const int leapDay = isLeapYear && date.nMonth > 2 ? 1 : 0;
    const std::int64_t years = std::int64_t{date.nYear} - 1;
    const std::int64_t daysBeforeYear = 365 * years + years / 4 - years / 100 + years / 400;
    // The clamp keeps the table index valid for a month such as 0 or 13. For 1 May 2013 the sum is
    // 734,868 + 120 + 0 + 1 = 734,989.
    return wrapped(daysBeforeYear + kDaysBeforeMonth[std::clamp(date.nMonth, 1, 12) - 1] + leapDay + date.nDay);
}

} // namespace

bool TimeConvert::init(std::string_view text) {
    DateParts::operator=(readParts(text, OpenPart::Dropped));
    tTime = wrapped(localSeconds(*this, DaylightSaving::Never));
    nDayNumber = dayNumber(*this);
    // Day 1 counts as a Monday, so multiples of 7 are Sundays: 734,989 gives week 104,998 and
    // weekday 3, a Wednesday.
    nWeekNumber = nDayNumber / kDaysPerWeek;
    nWeekday = nDayNumber % kDaysPerWeek;

    using engine::log::debug;
    debug("월: {}", nMonth);
    debug("일: {}", nDay);
    debug("시: {}", nHour);
    debug("분: {}", nMinute);
    debug("초: {}", nSecond);
    debug("요일: {}", nWeekday);
    debug("년: {}", nYear);
    debug("서기시작부터 올해 오늘 날짜 수:{}", nDayNumber);
    debug("오늘 요일 : {}", nWeekday);
    debug("서기시작부터 몇번 째 주 인지 계산:{}", nWeekNumber);
    return true;
}

CTime::CTime(std::time_t seconds) {
    if (seconds == 0)
        seconds = engine::clock::now();
    // If the conversion fails, the parts stay 0.
    if (std::tm parts{}; localtime_r(&seconds, &parts))
        *this = CTime(parts.tm_year + kTmBaseYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                      parts.tm_sec);
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second)
    : DateParts{year, month, day, hour, minute, second} {
    nDayMillis = dayMillis(*this);
}

std::time_t CTime::GetTime() const {
    return localSeconds(*this, DaylightSaving::ByDate);
}

int CTime::Get_TimeToDate(std::string_view text) {
    DateParts::operator=(readParts(text, OpenPart::Read));
    return nDayMillis;
}

} // namespace jolvak
