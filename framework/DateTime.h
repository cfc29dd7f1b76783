/*
 * Both types wrap one signed 64-bit tick count, so comparison, addition and subtraction work on
 * plain integers and calendar fields are worked out on request. Subtracting two instants gives a
 * span, and adding a span to an instant gives another instant. Only FromParts and the parser check
 * the calendar range; arithmetic and raw ticks do not.
 */
#pragma once
// A calendar instant in UTC with 100 ns ticks since 0001-01-01 00:00, and spans between instants.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane {

// May be negative, as when a later instant is subtracted from an earlier one.
struct TimeSpan {
    std::int64_t ticks = 0;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Parts of a tick are cut off toward zero; 1.5 s gives 15,000,000 ticks.
    static TimeSpan FromSeconds(double s) { return {static_cast<std::int64_t>(s * kTicksPerSecond)}; }
    static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }
    auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
public:
    // A default date has 0 ticks and so equals MinValue.
    constexpr DateTime() = default;
    // The count is taken as it is, so the caller keeps it within the calendar.
    static DateTime FromTicks(std::int64_t ticks) { return DateTime(ticks); }
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromUnixMilliseconds(std::int64_t ms);
    // Out-of-range fields give nullopt.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UtcNow();
    static constexpr DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue();

    std::int64_t Ticks() const { return ticks_; }
    double UnixSeconds() const;
    DateTime Date() const;
    // A negative amount moves back in time.
    DateTime AddSeconds(double s) const { return DateTime(ticks_ + TimeSpan::FromSeconds(s).ticks); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    DateTime AddYears(int years) const;
    DateTime operator+(TimeSpan t) const { return DateTime(ticks_ + t.ticks); }
    DateTime operator-(TimeSpan t) const { return DateTime(ticks_ - t.ticks); }
    TimeSpan operator-(DateTime o) const { return {ticks_ - o.ticks_}; }
    auto operator<=>(const DateTime&) const = default;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;

    // The invariant text form "MM/dd/yyyy HH:mm:ss".
    std::string ToInvariantString() const;
    // Gives nullopt for text of another shape, trailing characters or fields out of range.
    static std::optional<DateTime> ParseInvariant(std::string_view text);

private:
    // Private and explicit, so a bare number cannot turn into a date by accident.
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

}  // namespace Corvane
