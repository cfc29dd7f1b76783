/*
 * Converts between a single tick count and calendar fields. Building a date turns year, month and
 * day into a day number, shifts it from the 1970 epoch to year 1, and adds the time of day as
 * ticks; reading a field reverses this. Each field getter repeats the conversion, as nothing is
 * cached. Text parsing ends in FromParts, so it obeys the same range checks as dates built from
 * numbers.
 */
#include "framework/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Corvane {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

// Civil-from-days and days-from-civil over the proleptic Gregorian calendar (days since 1970-01-01).
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    // Division rounds toward zero, so negative years are shifted first to round down to their
    // 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    int y;
    unsigned m, d;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day count before dividing by 365, so the last day of a leap
    // year does not spill into the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = static_cast<int>(yoe) + static_cast<int>(era) * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months run from March = 0 to February = 11; five of them from March span 153 days.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the March-based year: January and February move back to the following calendar year.
    return {y + (m <= 2), m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must be 1 to 12, as it indexes the table directly.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    // Any fraction finer than a tick is cut off toward zero.
    return DateTime(kUnixEpochDays * kTicksPerDay + static_cast<std::int64_t>(seconds * TimeSpan::kTicksPerSecond));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms) { return DateTime(kUnixEpochDays * kTicksPerDay + ms * 10'000); }

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    // The month is tested before DaysInMonth is called, which keeps its table index in range.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    return DateTime(days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::UtcNow() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // One microsecond is 10 ticks.
    return DateTime(kUnixEpochDays * kTicksPerDay + micros * 10);
}

// The last whole second of year 9999; its parts are in range, so the result can be dereferenced.
DateTime DateTime::MaxValue() { return *FromParts(9999, 12, 31, 23, 59, 59); }

double DateTime::UnixSeconds() const {
    // The epoch is subtracted as integers, before the conversion to double can round the larger
    // count.
    return static_cast<double>(ticks_ - kUnixEpochDays * kTicksPerDay) / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

DateTime DateTime::AddYears(int years) const {
    int y = Year() + years;
    // The day is clamped to the target month: 2024-02-29 plus one year gives 2025-02-28.
    int d = std::min(Day(), DaysInMonth(y, Month()));
    auto date = FromParts(y, Month(), d);
    // A year outside 1 to 9999 leaves the date unchanged.
    if (!date) return *this;
    // FromParts returned midnight, so the original time of day is added back.
    return DateTime(date->ticks_ + ticks_ % kTicksPerDay);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays).y; }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays).m); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays).d); }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * TimeSpan::kTicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % (3600 * TimeSpan::kTicksPerSecond) / (60 * TimeSpan::kTicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>(ticks_ % (60 * TimeSpan::kTicksPerSecond) / TimeSpan::kTicksPerSecond); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
int DateTime::DayOfYear() const {
    auto jan1 = FromParts(Year(), 1, 1);
    // The 1 is added because 1 January is day 1; 1 February gives 31 + 1 = 32.
    return static_cast<int>((ticks_ - jan1->ticks_) / kTicksPerDay) + 1;
}

std::string DateTime::ToInvariantString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(), Second());
    return buffer;
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    int mo, d, y, h, mi, s;
    char tail;
    // sscanf needs a terminated string, which a string_view does not promise.
    std::string copy(text);
    // The extra character catches trailing text: it would raise the count to 7. The widths are
    // upper limits, so "3/7/2024 9:05:00" is accepted too.
    if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &mo, &d, &y, &h, &mi, &s, &tail) != 6) return std::nullopt;
    return FromParts(y, mo, d, h, mi, s);
}

}  // namespace Corvane
