#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time, counted in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span._ticks = ticks;
        return span;
    }
    /// These round to the nearest tick, and stop at the length of the calendar rather than overflow.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return _ticks; }

    /// The parts of the span as a clock shows them; all are negative for a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// The span without its sign.
    constexpr TimeSpan Duration() const { return FromTicks(_ticks < 0 ? -_ticks : _ticks); }

    /// "[-][d.]hh:mm:ss".
    std::string ToString() const;
    /// The unsigned parts in a pattern of `d`, `hh`, `mm`, `ss` and `fff`; a backslash escapes a letter.
    std::string ToString(std::string_view pattern) const;

    constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and wall clock in the years 1 to 9999, which knows whether it is UTC or local time.
/// Comparison and arithmetic look at the reading alone, so two local noons are 24 hours apart even when the clocks
/// changed in between. Arithmetic stops at the ends of the calendar. The current time comes from `Clock`.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    /// Midnight of 1 January of the year 1.
    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date or a time of day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return FromTicks(MaxTicks); }
    static DateTime UnixEpoch();
    static int DaysInMonth(int year, int month);

    /// Reads a text that follows `pattern` (see `ToString`) to the letter. No zone is applied: the result has `kind`.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              DateTimeKind kind = DateTimeKind::Unspecified);
    /// Reads ISO 8601 and the usual numeric forms (year first, else month first, else day first), with or without a
    /// time. A text that names its zone ("Z", "+02:00") gives the same moment in local time; others are unspecified.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Engine::DayOfWeek DayOfWeek() const;
    /// Counts from 1.
    int DayOfYear() const;
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// Midnight at the start of the most recent `firstDay`, which may be this day.
    DateTime StartOfWeek(Engine::DayOfWeek firstDay) const;

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    /// Keeps the day of the month, or takes the last day of a shorter month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// The same reading, marked as another kind.
    DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }
    /// An unspecified time is taken as local.
    DateTime ToUniversalTime() const;
    /// An unspecified time is taken as UTC.
    DateTime ToLocalTime() const;

    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// Fills in `yyyy`, `yy`, `MM`, `dd`, `HH`, `hh`, `mm`, `ss`, `fff` and `tt`; a single letter drops the leading
    /// zero, a backslash escapes the next character and everything else stands for itself.
    std::string ToString(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    /// When the clocks go back an hour is read twice; this tells which time, so that converting back loses nothing.
    bool _isSecondPass = false;
};

}  // namespace Engine
