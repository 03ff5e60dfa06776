#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

struct ReminderKind {
    std::string_view channel;
    std::string_view term;  ///< "{0}" in its text is the player's name.
    std::string_view largeIcon;
};

namespace Reminders {

inline constexpr std::string_view CHANNEL_INACTIVITY = "fw2_notif_inactivity";
inline constexpr std::string_view CHANNEL_QUESTS = "fw2_notif_quests";
inline constexpr std::string_view CHANNEL_COLLECTORS = "fw2_notif_collectors";

inline constexpr ReminderKind INACTIVE_2DAYS_DAVEZIZE{CHANNEL_INACTIVITY, "notification.local.2day.01", "davezize"};
inline constexpr ReminderKind INACTIVE_5DAYS{CHANNEL_INACTIVITY, "notification.local.5day", "five_days"};
inline constexpr ReminderKind NEW_DAILY_QUEST{CHANNEL_QUESTS, "notification.local.newquest", "daily_quest"};
inline constexpr ReminderKind NEW_WEEKLY_CHEST{CHANNEL_QUESTS, "notification.local.newchest", "weekly_quest"};
inline constexpr ReminderKind NEW_DAILY_GIFT{CHANNEL_QUESTS, "notification.local.newgift", "daily_gift"};
inline constexpr ReminderKind QUEST_EXPIRING{CHANNEL_QUESTS, "notification.local.expiringquest", "daily_expire"};
inline constexpr ReminderKind UNCLAIMED_QUEST{CHANNEL_QUESTS, "notification.local.unclaimedquest", "unclaimed_quest"};
inline constexpr ReminderKind UNCLAIMED_CHEST{CHANNEL_QUESTS, "notification.local.unopenedchest", "unclaimed_chest"};
inline constexpr ReminderKind MANA_FULL{CHANNEL_COLLECTORS, "notification.local.fullmana", "mana_full"};
inline constexpr ReminderKind BOOST_AVAILABLE{CHANNEL_COLLECTORS, "notification.local.boostavailable",
                                              "boost_available"};
inline constexpr ReminderKind COLLECTORS_FULL{CHANNEL_COLLECTORS, "notification.local.storagefull", "collectors"};

inline constexpr std::array All{
    INACTIVE_2DAYS_DAVEZIZE, INACTIVE_5DAYS,  NEW_DAILY_QUEST, NEW_WEEKLY_CHEST, NEW_DAILY_GIFT, QUEST_EXPIRING,
    UNCLAIMED_QUEST,         UNCLAIMED_CHEST, MANA_FULL,       BOOST_AVAILABLE,  COLLECTORS_FULL};

}  // namespace Reminders

struct Reminder {
    ReminderKind kind;
    DateTime fireTime;
};

/// How things stand in the game when the player leaves it.
struct ReminderFacts {
    struct Quests {
        bool hasUnfinished = false;
        bool hasUnclaimed = false;
        bool hasWeeklyChest = false;
        bool getsDailyGift = false;
    };

    /// None until the daily quests have been introduced.
    std::optional<Quests> quests;
    /// `DateTime::MaxValue` stands for a collector that never fills.
    std::vector<DateTime> collectorFullTimes;
    std::vector<DateTime> boostEnds;
    int missingMana = 0;
    DateTime lastManaTime;
};

/// The first moment after `now` at which the clock shows that full hour.
DateTime GetNextOccurenceOfHour(DateTime now, int hour);

/// What to remind the player of, and when. Without facts, which need the trusted clock, only of their absence.
std::vector<Reminder> PlanReminders(DateTime now, const std::optional<ReminderFacts>& facts);

}  // namespace Fizzwick2
