/*
 * Converts between saved UTC texts and DateTime, and finds the daily or weekly reset that most
 * recently came before a given time.
 */
#include "persistence/records/SavedDate.h"

#include "engine/core/Clock.h"
#include "gamedata/Constants.h"

namespace Fizzwick2::SavedDate {
namespace {

using namespace Engine;

constexpr TimeSpan ResetTimeOfDay(Constants::DAILIES_TIME_REFRESH_HOUR, Constants::DAILIES_TIME_REFRESH_MINUTE, 0);

std::optional<DateTime> ParseOurs(std::string_view text) {
    return DateTime::ParseExact(text, Constants::SAVEFILE_DATETIME_FORMAT, DateTimeKind::Utc);
}

}  // namespace

std::string ToText(DateTime time) {
    return time.ToUniversalTime().ToString(Constants::SAVEFILE_DATETIME_FORMAT);
}

std::string NowAsText() {
    return ToText(Clock::UtcNow());
}

DateTime ToLocalTime(std::string_view text) {
    // Text that does not parse gives a default DateTime rather than an error.
    return ParseOurs(text).value_or(DateTime()).ToLocalTime();
}

void Repair(std::string& text, DateTime fallback) {
    if (ParseOurs(text)) return;
    // Saved dates are UTC whether or not they say so, which is how ToLocalTime takes one without a zone.
    const auto time = DateTime::Parse(text);
    text = ToText(time ? time->ToLocalTime() : fallback);
}

DateTime DailyResetPoint(DateTime time) {
    // Shifting back first puts the early hours in the previous day: with a 04:00 reset, Tuesday
    // 03:00 becomes Monday 23:00, whose date plus four hours is Monday 04:00.
    return (time - ResetTimeOfDay).Date() + ResetTimeOfDay;
}

DateTime WeeklyResetPoint(DateTime time) {
    return (time - ResetTimeOfDay).StartOfWeek(DayOfWeek{Constants::DAY_OF_WEEK_TO_RESET}) + ResetTimeOfDay;
}

}  // namespace Fizzwick2::SavedDate
