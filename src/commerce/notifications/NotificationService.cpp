/*
 * Schedules local notifications when the app is paused and clears them when it resumes, starts,
 * syncs data or resets. Initialize caches the translated texts, and
 * InitializeWithOnlineDependencies registers the channels and then opens the gate that
 * OnApplicationPause checks. On a pause, GatherFacts takes a snapshot of quests, collectors,
 * boosts and mana, PlanReminders turns it into a list of kinds and times, and RegisterNotification
 * hands each one to the platform.
 */
#include "commerce/notifications/NotificationService.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/text/Localization.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "online/TimeCheatPreventionController.h"
#include "online/social/FacebookManager.h"
#include "persistence/PlayerDataController.h"
#include "platform/Notifications.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(NotificationService);

namespace {

constexpr const char* UNIVERSAL_TITLE = "Fizzwick 2";
constexpr const char* SmallIcon = "fw2_logo";
constexpr std::array AccentColor{1.0f, 0.23f, 0.1f, 0.0f};
constexpr int MaxVenues = 7;

Platform::INotifications& Center() {
    return Runtime::Use<Platform::INotifications>();
}

ReminderFacts::Quests QuestFacts() {
    StatsDataController& stats = StatsDataController::Get();
    ReminderFacts::Quests quests{.hasWeeklyChest = stats.HasWeeklyChestClaimable(),
                                 .getsDailyGift = FacebookManager::Instance()->IsLoggedIn()};
    for (const auto& quest : stats.GetDailyQuests()) {
        const QuestStatus status = stats.StatusForDailyQuest(quest.Key());
        // Both flags add up over the whole list, so one unfinished and one completed quest set
        // both. A quest in a different status sets neither.
        quests.hasUnfinished |= status == QuestStatus::Unfinished;
        quests.hasUnclaimed |= status == QuestStatus::Completed;
    }
    return quests;
}

void AddCollectorFacts(int venue, CollectorType type, ReminderFacts& facts) {
    VenueDataController& venues = VenueDataController::Get();
    // The time goes in even for a collector that never fills; PlanCollectors takes those entries
    // out again.
    facts.collectorFullTimes.push_back(venues.ProjectedFullTime(venue, type));
    if (!venues.CollectorIsBoosted(venue, type)) return;
    // The end of a boost is its start plus the duration of its type: four hours begun at 13:00 end
    // at 17:00.
    const float hours = Constants::BoostDurationForBoostType(venues.GetLastBoostTypeForCollector(venue, type));
    facts.boostEnds.push_back(venues.GetLastBoostDateForCollector(venue, type).AddHours(hours));
}

std::optional<ReminderFacts> GatherFacts() {
    // Full times, boost ends and mana are compared with the clock, so without a fetched time there
    // are no facts and PlanReminders keeps to the inactivity reminders.
    if (!TimeCheatPreventionController::Get().IsTimeFetched()) return std::nullopt;

    const PlayerDataController& player = PlayerDataController::Get();
    // This is zero or less when the player holds the maximum or more, and PlanCollectors then
    // plans no mana reminder.
    ReminderFacts facts{.missingMana = player.GetMaxManaCapacity() - player.Mana(),
                        .lastManaTime = player.GetLastManaTime()};
    if (OnBoardingController::Get().DailyQuestShown()) facts.quests = QuestFacts();
    // The loop ends at the first locked venue, so it relies on venues being unlocked in index
    // order.
    for (int venue = 0; venue < MaxVenues && VenueDataController::Get().VenueIsUnlocked(venue); ++venue) {
        AddCollectorFacts(venue, CollectorType::Coins, facts);
        AddCollectorFacts(venue, CollectorType::Appetizers, facts);
    }
    return facts;
}

}  // namespace

void NotificationService::Initialize() {
    // RegisterNotification looks texts up with at(), which throws for an unknown term, so a kind
    // that PlanReminders can return must also be listed in Reminders::All. The keys are views of
    // string literals and stay valid for the whole run.
    for (const ReminderKind& kind : Reminders::All) _textByTerm[kind.term] = Localization::Translate(kind.term);
}

void NotificationService::InitializeWithOnlineDependencies(bool) {
    using namespace Reminders;
    Center().RegisterChannel({std::string(CHANNEL_INACTIVITY), "Inactivity", "Notifies when player is inactive"});
    Center().RegisterChannel({std::string(CHANNEL_QUESTS), "Quests", "Notifies when there are new quests"});
    Center().RegisterChannel({std::string(CHANNEL_COLLECTORS), "Collectors", "Notifies when collectors are full"});
    // Reminders left by an earlier run go away here. The flag below is set last, so no pause can
    // schedule anything before the channels are registered.
    CancelNotifications();
    Log::Info("NOTIFS CANCELLED: APP STARTED");
    _isInitialized = true;
}

void NotificationService::CancelNotifications() {
    Center().CancelAll();
}

void NotificationService::OnApplicationPause(bool paused) {
    if (!_isInitialized || !PlayerDataController::Get().IsInitialized()) return;
    // Clearing comes before the checks below, so each pause replaces the former plan instead of
    // adding to it, and a player who has turned notifications off loses the pending ones too.
    CancelNotifications();
    if (!paused) return Log::Info("NOTIFS CANCELLED: APP RESUMED");
    if (!PlayerDataController::Get().UseNotifications()) return;
    for (const Reminder& reminder : PlanReminders(Clock::Now(), GatherFacts())) RegisterNotification(reminder);
}

void NotificationService::RegisterNotification(const Reminder& reminder) const {
    const std::string text =
        Format(_textByTerm.at(reminder.kind.term), ShownName(PlayerDataController::Get().CurrentPlayerName()));
    try {
        // The channel id must equal one registered in InitializeWithOnlineDependencies; both sides
        // take it from the constants in Reminders.
        const int id = Center().Schedule({.channelId = std::string(reminder.kind.channel),
                                          .title = UNIVERSAL_TITLE,
                                          .text = text,
                                          .fireTime = reminder.fireTime,
                                          .smallIcon = SmallIcon,
                                          .largeIcon = std::string(reminder.kind.largeIcon),
                                          .color = AccentColor,
                                          .bigText = true});
        Log::Info("JUST SENT NOTIF ID: {}", id);
    } catch (const std::exception& error) {
        Log::Info("NOTIF ERROR: {}", std::string_view(error.what()));
    }
    Log::Info("NOTIF REGISTER CALLED --- {}", text);
}

}  // namespace Fizzwick2
