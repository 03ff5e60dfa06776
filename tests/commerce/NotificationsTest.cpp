/*
 * Checks which reminders are planned for a moment and a player's state, and how notifications are
 * scheduled and withdrawn. Planning is a function of the time and the facts given, so its tests
 * need no services. The two reminders about absence come first in each plan, where later tests
 * skip them with wildcards.
 */
#include "commerce/notifications/NotificationManager.h"
#include "commerce/notifications/Reminders.h"
#include "support/ServicesTest.h"

namespace Fizzwick2 {
namespace {

using namespace testing;

/// Each reminder as its icon, day of the month and time.
std::vector<std::string> Plan(DateTime now, const std::optional<ReminderFacts>& facts) {
    std::vector<std::string> plan;
    for (const auto& [kind, time] : PlanReminders(now, facts)) {
        plan.push_back(std::string(kind.largeIcon) + time.ToString(" dd HH:mm"));
    }
    return plan;
}

// 15 January 2031 is a Wednesday, so four days later is a Sunday and the 20th a Monday.
DateTime Wednesday(int hour, int minute = 0) {
    return {2031, 1, 15, hour, minute};
}

TEST(RemindersTest, AbsenceIsCountedFromTheNextEvening) {
    // At 19:59 the next evening is today's, and two and five days on give the 17th and 20th. At
    // 20:00 sharp today's has passed and both move a day.
    EXPECT_THAT(Plan(Wednesday(19, 59), {}), ElementsAre("davezize 17 20:00", "five_days 20 20:00"));
    EXPECT_THAT(Plan(Wednesday(20), {}), ElementsAre("davezize 18 20:00", "five_days 21 20:00"));
}

TEST(RemindersTest, QuestRemindersDependOnTheHourAndTheDay) {
    const ReminderFacts unfinished{.quests = {{.hasUnfinished = true}}};
    // The expiry warning joins the plan from 5:00. By 20:00 it is gone, and the quest reminder is
    // for the next morning.
    EXPECT_THAT(Plan(Wednesday(4, 59), unfinished), ElementsAre(_, _, "daily_quest 15 10:00"));
    EXPECT_THAT(Plan(Wednesday(5), unfinished), ElementsAre(_, _, _, "daily_expire 15 20:00"));
    EXPECT_THAT(Plan(Wednesday(20), unfinished), ElementsAre(_, _, "daily_quest 16 10:00"));

    const ReminderFacts social{.quests = {{.hasUnclaimed = true, .getsDailyGift = true}}};
    EXPECT_THAT(Plan(Wednesday(11), social), ElementsAre(_, _, "daily_gift 16 10:00", "unclaimed_quest 15 13:00"));
    EXPECT_THAT(Plan(Wednesday(11).AddDays(4), social), Contains("weekly_quest 20 10:00"));
}

TEST(RemindersTest, TheLastCollectorTheFirstBoostAndTheManaEachGetOne) {
    // The latest collector time wins, with MaxValue passed over, but the earliest boost end. Three
    // missing mana counted from 11:55 give 12:25, ten minutes each.
    const ReminderFacts facts{.collectorFullTimes = {Wednesday(13), DateTime::MaxValue(), Wednesday(18)},
                              .boostEnds = {Wednesday(16), Wednesday(14)},
                              .missingMana = 3,
                              .lastManaTime = Wednesday(11, 55)};
    EXPECT_THAT(Plan(Wednesday(12), facts),
                ElementsAre(_, _, "collectors 15 18:00", "boost_available 15 14:00", "mana_full 15 12:25"));
    // By 19:00 those times have all passed, so only the absence reminders remain.
    EXPECT_THAT(Plan(Wednesday(19), facts), SizeIs(2));
}

using NotificationManagerTest = Testing::ServicesTest;

TEST_F(NotificationManagerTest, AnIdIsScheduledOnceAndCancelledOnResume) {
    for (int i = 0; i < 2; ++i) NotificationManager::Instance()->SendNotif();
    QuillNotifications::ScheduleNotification({}, "Title", "Text", {}, "icon", "collectorsFULL");
    // Two identical requests left one entry. This is an assertion because the next step reads the
    // last entry, which must exist.
    ASSERT_THAT(Desktop().notifications.Pending(),
                ElementsAre(Field(&Platform::Notification::fireTime, _now.AddSeconds(5)), _));

    // Acts as if the player had opened the game from the collectors notification; its data leads
    // back to the callback type.
    Desktop().notifications.launchData = Desktop().notifications.Pending().back().callbackData;
    EXPECT_EQ(QuillNotifications::GetNotificationCallback(), NotificationCallbackType::CollectorsFull);
    _runtime->SetInBackground(true);
    _runtime->SetInBackground(false);
    EXPECT_THAT(Desktop().notifications.Pending(), IsEmpty());
}

}  // namespace
}  // namespace Fizzwick2
