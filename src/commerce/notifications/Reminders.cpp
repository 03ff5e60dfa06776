/*
 * Decides which reminders to send and when, from the current time and a snapshot of the game,
 * without touching any service. PlanReminders starts with the two inactivity reminders, lets
 * PlanQuests and PlanCollectors append theirs if there are facts, and finally drops what is
 * already due. The result is in order of planning, not of time.
 */
#include "commerce/notifications/Reminders.h"

#include <algorithm>

namespace Fizzwick2 {
namespace {

using namespace Reminders;

constexpr int MorningHour = 10;
constexpr int EveningHour = 20;
constexpr int FirstHourOfQuestDay = 5;
constexpr int UnclaimedDelayHours = 2;
constexpr float ManaPerHour = 6;

void PlanQuests(DateTime now, const ReminderFacts::Quests& quests, std::vector<Reminder>& plan) {
    const DateTime morning = GetNextOccurenceOfHour(now, MorningHour);
    const ReminderKind& daily = quests.getsDailyGift ? NEW_DAILY_GIFT : NEW_DAILY_QUEST;
    // One morning reminder is planned, and on a Monday the weekly chest takes the place of the
    // daily gift or quest.
    plan.push_back({morning.DayOfWeek() == DayOfWeek::Monday ? NEW_WEEKLY_CHEST : daily, morning});

    // The upper bound also keeps the time ahead of now: at 19:59 the reminder is due at 20:00 the
    // same day, and from 20:00 on there is none.
    if (quests.hasUnfinished && now.Hour() >= FirstHourOfQuestDay && now.Hour() < EveningHour) {
        plan.push_back({QUEST_EXPIRING, now.Date().AddHours(EveningHour)});
    }
    if (quests.hasWeeklyChest || quests.hasUnclaimed) {
        plan.push_back({quests.hasWeeklyChest ? UNCLAIMED_CHEST : UNCLAIMED_QUEST, now.AddHours(UnclaimedDelayHours)});
    }
}

void PlanCollectors(const ReminderFacts& facts, std::vector<Reminder>& plan) {
    std::vector<DateTime> fullTimes = facts.collectorFullTimes;
    std::erase(fullTimes, DateTime::MaxValue());
    // The latest time counts, so the reminder waits until every collector that can fill is full.
    // For boosts it is the earliest end.
    if (!fullTimes.empty()) plan.push_back({COLLECTORS_FULL, std::ranges::max(fullTimes)});
    if (!facts.boostEnds.empty()) plan.push_back({BOOST_AVAILABLE, std::ranges::min(facts.boostEnds)});
    if (facts.missingMana > 0) {
        // With 15 mana missing, the reminder comes 15 / 6 = 2.5 hours after lastManaTime, which
        // may already lie in the past; PlanReminders then removes it.
        plan.push_back({MANA_FULL, facts.lastManaTime.AddHours(static_cast<float>(facts.missingMana) / ManaPerHour)});
    }
}

}  // namespace

DateTime GetNextOccurenceOfHour(DateTime now, int hour) {
    // The shift moves the clock past midnight exactly when the hour has been reached. For hour 10,
    // 09:30 becomes 23:30 and gives 10:00 today, while 10:00 becomes midnight and gives 10:00
    // tomorrow.
    return now.AddHours(24 - hour).Date().AddHours(hour);
}

std::vector<Reminder> PlanReminders(DateTime now, const std::optional<ReminderFacts>& facts) {
    const DateTime evening = GetNextOccurenceOfHour(now, EveningHour);
    // The days count from the next evening: at noon on Monday these are Wednesday and Saturday at
    // 20:00, but at 21:00 they are Thursday and Sunday.
    std::vector<Reminder> plan{{INACTIVE_2DAYS_DAVEZIZE, evening.AddDays(2)}, {INACTIVE_5DAYS, evening.AddDays(5)}};
    if (facts && facts->quests) PlanQuests(now, *facts->quests, plan);
    if (facts) PlanCollectors(*facts, plan);
    std::erase_if(plan, [now](const Reminder& reminder) { return reminder.fireTime <= now; });
    return plan;
}

}  // namespace Fizzwick2
