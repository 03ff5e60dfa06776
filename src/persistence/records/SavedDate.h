#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// The sections of the save keep their dates as UTC texts of whole seconds; the game works in local time.
namespace Fizzwick2::SavedDate {

/// A time that is not marked as UTC is taken as local.
std::string ToText(Engine::DateTime time);
/// The device's time.
std::string NowAsText();
Engine::DateTime ToLocalTime(std::string_view text);
/// Rewrites a date in another notation in ours, and replaces a text that is no date by `fallback`.
void Repair(std::string& text, Engine::DateTime fallback);

/// The 04:00 that began the game day in which `time` lies.
Engine::DateTime DailyResetPoint(Engine::DateTime time);
/// The Monday 04:00 that began the game week in which `time` lies.
Engine::DateTime WeeklyResetPoint(Engine::DateTime time);

}  // namespace Fizzwick2::SavedDate
