/*
 * Does calendar arithmetic, parsing and formatting on a count of ticks since 1 January of year 1.
 * Parsing runs a scanner over the text to fill a set of fields, and their `Join` decides whether
 * they make a real date; the constructor from year, month and day goes through it too. Exact
 * parsing and formatting share one pattern tokenizer. Arithmetic that leaves the range is clamped,
 * while impossible fields give an empty result or, from the constructor, an exception. Conversions
 * between local time and UTC take their offsets from `Clock`.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Clock.h"

namespace Engine {
namespace {

constexpr int LastYear = 9999;
// Days from 1 January 0001 to 1 January 1970, which link the tick count to the day count of
// `std::chrono`.
constexpr int DaysBeforeUnixEpoch = 719'162;
constexpr int FractionDigits = 7;

TimeSpan Scaled(double amount, int64_t ticksPerUnit) {
    constexpr auto Limit = static_cast<double>(DateTime::MaxTicks);
    // NaN gives an empty span. Clamping before rounding keeps infinity and huge amounts within
    // what `llround` can return.
    if (std::isnan(amount)) return {};
    return TimeSpan::FromTicks(std::llround(std::clamp(amount * static_cast<double>(ticksPerUnit), -Limit, Limit)));
}

std::chrono::year_month_day CalendarDay(int64_t ticks) {
    // Tick 0 gives day -719162, which is 1 January 0001.
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// The numbers that a text or a caller gave, which may or may not make a date.
struct Fields {
    // What a pattern leaves out keeps these values, so parsing 08:30 with HH:mm gives that time on
    // 1 January 0001.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;

    std::optional<DateTime> Join(DateTimeKind kind) const {
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        // The year and month are checked first, because `DaysInMonth` needs a real month.
        if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, DateTime::DaysInMonth(year, month)))
            return std::nullopt;
        if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
        const std::chrono::sys_days date = std::chrono::year(year) / month / day;
        const int64_t days = date.time_since_epoch().count() + DaysBeforeUnixEpoch;
        return DateTime::FromTicks(days * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks() + fraction,
                                   kind);
    }
};

/// A run of one field letter in a pattern, or one literal character (`width` 0).
struct Token {
    char letter;
    int width;
};

// Turns yyyy-MM into y with width 4, a literal dash and M with width 2. A backslash makes the next
// character literal; one at the very end stands for itself.
std::vector<Token> Tokenize(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<Token> tokens;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter == '\\' && at + 1 < pattern.size()) {
            tokens.push_back({pattern[++at], 0});
        } else if (fieldLetters.find(letter) == std::string_view::npos) {
            tokens.push_back({letter, 0});
        } else if (!tokens.empty() && tokens.back().letter == letter && tokens.back().width > 0) {
            // Only a field can grow, not an escaped letter: \dd is a literal d and then a day of
            // width 1.
            ++tokens.back().width;
        } else {
            tokens.push_back({letter, 1});
        }
    }
    return tokens;
}

constexpr std::string_view DateLetters = "yMdHhmsft";
constexpr std::string_view SpanLetters = "dhmsf";

std::string Padded(int value, int width) {
    return fmt::format("{:0{}}", value, width);
}

std::string FractionText(int64_t ticks, int width) {
    // Cuts, never rounds: 1234567 ticks with width 3 give 123. Padding to seven digits first keeps
    // leading zeros. `ticks` must not be negative.
    return fmt::format("{:0{}}", ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, width);
}

/// Takes the pieces of a date off the front of a text.
class Scanner {
public:
    // Holds a view, so the text must outlive the scanner. A failed take leaves the text as it was,
    // which lets callers try one form after another.
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }

    bool Take(std::string_view word) {
        if (!_rest.starts_with(word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }

    bool TakeOneOf(std::string_view characters) {
        if (AtEnd() || characters.find(_rest.front()) == std::string_view::npos) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void SkipSpaces() {
        while (TakeOneOf(" \t\r\n")) {
        }
    }

    int DigitsAhead() const { return static_cast<int>(std::min(_rest.find_first_not_of("0123456789"), _rest.size())); }

    bool TakeNumber(int& value, int fewestDigits, int mostDigits) {
        // Nine digits at most, so that the value fits an `int`. Digits beyond the limit stay in
        // the text for the next take.
        const int count = std::min({DigitsAhead(), mostDigits, 9});
        if (count < fewestDigits) return false;
        value = 0;
        for (const char digit : _rest.substr(0, count)) value = value * 10 + (digit - '0');
        _rest.remove_prefix(count);
        return true;
    }

    /// Reads `count` digits after a decimal point as ticks, dropping what is finer than one.
    bool TakeFraction(int64_t& ticks, int count) {
        if (count == 0 || DigitsAhead() < count) return false;
        ticks = 0;
        // 125 with count 3 becomes 1250000. Digits after the seventh add nothing but are still
        // removed from the text.
        for (int place = 0; place < FractionDigits; ++place)
            ticks = ticks * 10 + (place < count ? _rest[place] - '0' : 0);
        _rest.remove_prefix(count);
        return true;
    }

    /// Turns `hour` from the 12-hour clock to the 24-hour one when "AM" or "PM" follows.
    bool TakeHalfOfDay(int& hour) {
        if (hour > 12) return false;
        const bool isAfternoon = Take("PM") || Take("pm");
        if (!isAfternoon && !Take("AM") && !Take("am")) return false;
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        hour = hour % 12 + (isAfternoon ? 12 : 0);
        return true;
    }

private:
    std::string_view _rest;
};

bool TakeToken(Scanner& text, Token token, Fields& fields) {
    if (token.width == 0) return text.Take({&token.letter, 1});
    // A width of 1 also takes two digits, so d reads 5 and 15, while dd needs exactly two and yyyy
    // exactly four.
    const auto number = [&](int& value) { return text.TakeNumber(value, token.width, std::max(token.width, 2)); };
    switch (token.letter) {
        case 'y':
            if (!number(fields.year)) return false;
            // 24 means 2024.
            if (token.width <= 2) fields.year += 2000;
            return true;
        case 'M': return number(fields.month);
        case 'd': return number(fields.day);
        case 'm': return number(fields.minute);
        case 's': return number(fields.second);
        case 'f': return text.TakeFraction(fields.fraction, token.width);
        // Changes the hour already read, so in a pattern t has to come after h.
        case 't': return text.TakeHalfOfDay(fields.hour);
        default: return number(fields.hour);
    }
}

// Tells the order by the digits in front: eight are read like 20240131, four start with the year,
// and otherwise month, day, year is tried.
bool TakeAnyDate(Scanner& text, Fields& fields) {
    const auto separator = [&] { return text.TakeOneOf("-/."); };
    if (text.DigitsAhead() == 8)
        return text.TakeNumber(fields.year, 4, 4) && text.TakeNumber(fields.month, 2, 2) &&
               text.TakeNumber(fields.day, 2, 2);
    if (text.DigitsAhead() == 4)
        return text.TakeNumber(fields.year, 4, 4) && separator() && text.TakeNumber(fields.month, 1, 2) &&
               separator() && text.TakeNumber(fields.day, 1, 2);
    if (!text.TakeNumber(fields.month, 1, 2) || !separator() || !text.TakeNumber(fields.day, 1, 2) || !separator())
        return false;
    // 31/01/2024 can only be day first, so it is swapped to 31 January. 03/04/2024 stays 4 March.
    if (fields.month > 12) std::swap(fields.month, fields.day);
    return text.TakeNumber(fields.year, 4, 4);
}

// Colons are optional, so 15:30, 1530 and 153045 all pass. Without a colon the hour needs two
// digits, as 930 would be read as hour 93.
bool TakeAnyTime(Scanner& text, Fields& fields) {
    if (!text.TakeNumber(fields.hour, 1, 2)) return false;
    text.Take(":");
    if (!text.TakeNumber(fields.minute, 2, 2)) return false;
    if ((text.Take(":") || text.DigitsAhead() > 0) && !text.TakeNumber(fields.second, 2, 2)) return false;
    // A point with no digit after it fails, because `TakeFraction` refuses a count of 0.
    if (text.TakeOneOf(".,") && !text.TakeFraction(fields.fraction, text.DigitsAhead())) return false;
    text.SkipSpaces();
    text.TakeHalfOfDay(fields.hour);
    return true;
}

/// False for a malformed zone; `offset` stays empty when the text names none.
bool TakeAnyZone(Scanner& text, std::optional<TimeSpan>& offset) {
    // An offset may still follow, as in UTC+2, and then replaces this zero.
    if (text.TakeOneOf("Zz") || text.Take("UTC") || text.Take("GMT")) offset = TimeSpan();
    const bool isBehind = text.Take("-");
    if (!isBehind && !text.Take("+")) return true;
    int hours = 0, minutes = 0;
    if (!text.TakeNumber(hours, 1, 2)) return false;
    if ((text.Take(":") || text.DigitsAhead() > 0) && !text.TakeNumber(minutes, 2, 2)) return false;
    offset = isBehind ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
    return hours <= 14 && minutes < 60;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, TicksPerDay);
}

std::string TimeSpan::ToString() const {
    // The sign goes on here, since the pattern version formats the span without one: -90 seconds
    // give -00:01:30.
    return (_ticks < 0 ? "-" : "") + ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    const TimeSpan span = Duration();
    std::string text;
    for (const auto [letter, width] : Tokenize(pattern, SpanLetters)) {
        // Width 0 marks a literal, which must reach the default case even when it is a field
        // letter.
        switch (width == 0 ? '\0' : letter) {
            case 'd': text += Padded(span.Days(), width); break;
            case 'h': text += Padded(span.Hours(), width); break;
            case 'm': text += Padded(span.Minutes(), width); break;
            case 's': text += Padded(span.Seconds(), width); break;
            case 'f': text += FractionText(span.Ticks(), width); break;
            default: text += letter;
        }
    }
    return text;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto time = Fields{year, month, day, hour, minute, second}.Join(kind);
    if (!time)
        throw std::out_of_range(
            fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} is not a date", year, month, day, hour, minute, second));
    *this = *time;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    DateTime time;
    time._ticks = std::clamp<int64_t>(ticks, 0, MaxTicks);
    time._kind = kind;
    return time;
}

DateTime DateTime::UnixEpoch() {
    return FromTicks(DaysBeforeUnixEpoch * TimeSpan::TicksPerDay, DateTimeKind::Utc);
}

int DateTime::DaysInMonth(int year, int month) {
    // `month` must be 1 to 12. February 2024 gives 29.
    return static_cast<int>(unsigned{(std::chrono::year(year) / month / std::chrono::last).day()});
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, DateTimeKind kind) {
    Scanner scanner(text);
    Fields fields;
    for (const Token token : Tokenize(pattern, DateLetters))
        if (!TakeToken(scanner, token, fields)) return std::nullopt;
    return scanner.AtEnd() ? fields.Join(kind) : std::nullopt;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    Fields fields;
    std::optional<TimeSpan> offset;
    scanner.SkipSpaces();
    if (!TakeAnyDate(scanner, fields)) return std::nullopt;
    scanner.SkipSpaces();
    if ((scanner.TakeOneOf("Tt") || scanner.DigitsAhead() > 0) && !TakeAnyTime(scanner, fields)) return std::nullopt;
    scanner.SkipSpaces();
    if (!TakeAnyZone(scanner, offset)) return std::nullopt;
    scanner.SkipSpaces();
    if (!scanner.AtEnd()) return std::nullopt;
    const auto time = fields.Join(DateTimeKind::Unspecified);
    // With a zone, 12:00 at +02:00 becomes 10:00 UTC and then local time. Without one, the reading
    // stays as written, of unspecified kind.
    return time && offset ? (*time - *offset).ToLocalTime() : time;
}

int DateTime::Year() const {
    return int{CalendarDay(_ticks).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{CalendarDay(_ticks).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{CalendarDay(_ticks).day()});
}

DayOfWeek DateTime::DayOfWeek() const {
    // Needs the enum to count from Sunday as 0, as `c_encoding` does.
    return static_cast<Engine::DayOfWeek>(std::chrono::weekday(CalendarDay(_ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::StartOfWeek(Engine::DayOfWeek firstDay) const {
    // Adding 7 keeps the remainder from going negative. For a week starting on Monday, Sunday goes
    // back (0 - 1 + 7) % 7 = 6 days and Wednesday 2.
    return Date().AddDays(-((static_cast<int>(DayOfWeek()) - static_cast<int>(firstDay) + 7) % 7));
}

DateTime DateTime::AddMonths(int months) const {
    // Counts months from year 0, so 12 is January of year 1. 31 January 2024 plus one month is
    // 24289, which splits into year 2024 and month 2, and the day drops to 29.
    const auto index =
        static_cast<int>(std::clamp<int64_t>(Year() * 12LL + Month() - 1 + months, 12, LastYear * 12 + 11));
    const int year = index / 12;
    const int month = index % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

// An unspecified kind counts as local here, but as UTC in `ToLocalTime`.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return (*this - Clock::OffsetOfLocalTime(*this, _isSecondPass)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const TimeSpan offset = Clock::OffsetAt(*this);
    DateTime local = (*this + offset).WithKind(DateTimeKind::Local);
    // When clocks go back, two UTC moments share one local reading. In Berlin's autumn change,
    // 01:30 UTC becomes 02:30 with an offset of one hour, but the first pass would give two. It is
    // therefore marked as the second, and `ToUniversalTime` gets back to 01:30.
    local._isSecondPass = Clock::OffsetOfLocalTime(local, false) != offset;
    return local;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const auto [letter, width] : Tokenize(pattern, DateLetters)) {
        switch (width == 0 ? '\0' : letter) {
            case 'y': text += Padded(width <= 2 ? Year() % 100 : Year(), width); break;
            case 'M': text += Padded(Month(), width); break;
            case 'd': text += Padded(Day(), width); break;
            case 'H': text += Padded(Hour(), width); break;
            // Hours 0 and 12 both show as 12, and 13 shows as (13 + 11) % 12 + 1 = 1.
            case 'h': text += Padded((Hour() + 11) % 12 + 1, width); break;
            case 'm': text += Padded(Minute(), width); break;
            case 's': text += Padded(Second(), width); break;
            case 'f': text += FractionText(_ticks, width); break;
            case 't': text += Hour() < 12 ? "AM" : "PM"; break;
            default: text += letter;
        }
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime moved = *this;
    // Limits the step, not the sum, so that the addition cannot overflow and the result stays
    // between 0 and `MaxTicks`.
    moved._ticks += std::clamp(span.Ticks(), -_ticks, MaxTicks - _ticks);
    return moved;
}

}  // namespace Engine
