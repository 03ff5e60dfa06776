/*
 * Turns a played level into analytics calls, with the event chosen by the level's type. The
 * figures are gathered at the moment of the call from the level, its day and result data and the
 * active workers, so those must be up to date before a report is made. For normal levels,
 * Completed and Failed also write to the venue's highest level played, and that record decides
 * whether a try counts as the first.
 */
#include "level/session/LevelReports.h"

#include "commerce/analytics/AnalyticsController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "level/session/PlayedLevel.h"

namespace Fizzwick2::LevelReports {
namespace {

int ManaSpent() {
    // The cost is not stored with the level but asked for anew, so it reflects the workers who are
    // active when the report is made.
    return WorkerDataController::Get().GetManaCostForActiveWorkers();
}

int ChallengeNumber(const PlayedLevel& level) {
    // Challenges come after the venue's normal levels in the index. If a venue had 40 of those,
    // index 42 would be challenge 2.
    return level.Index() - Constants::LEVEL_COUNT_PER_VENUE;
}

/// True the first time that it is asked about a level.
bool TakeFirstTry(const PlayedLevel& level) {
    auto& venues = VenueDataController::Get();
    // The comparison must come before the write, which would make the level look tried already.
    // With 4 on record, level 5 is a first try, while levels 3 and 4 are not.
    const bool isFirstTry = venues.GetHighestLevelPlayed(level.venue) < level.Index();
    venues.SetHighestLevelPlayed(level.venue, level.Index());
    return isFirstTry;
}

std::string_view NameOf(FailureReason reason) {
    // Looked up by the enum's value, so the names must keep the order of FailureReason. A value
    // past the last name makes at() throw.
    constexpr std::array Names{"Goal", "FailCondition", "Restart"};
    return Names.at(static_cast<std::size_t>(reason));
}

}  // namespace

void Started(const PlayedLevel& level) {
    const auto& analytics = AnalyticsController::Get();
    Log::Info("ANALYTICS LEVEL STARTED:  {} | {} | {}", level.venue, level.Index(), ManaSpent());
    switch (level.Type()) {
        case LevelType::Normal: return analytics.TriggerLevelStarted(level.venue, level.Index(), ManaSpent());
        case LevelType::Challenge:
            return analytics.TriggerChallengeStarted(level.venue, ChallengeNumber(level), ManaSpent());
        case LevelType::Endless: return analytics.TriggerEndlessModeStarted(level.venue, ManaSpent());
        case LevelType::Classic: return analytics.TriggerClassicModeStarted(level.venue, ManaSpent());
    }
}

void RewardClaimed(const PlayedLevel& level, const LevelReward& reward) {
    const ResourceReward& values = reward.reward;
    // Every type other than Normal is reported as a challenge reward.
    const RewardType type =
        level.Type() == LevelType::Normal ? RewardType::LevelCompletionReward : RewardType::ChallengeCompletionReward;
    AnalyticsController::Get().TriggerVenueRewardClaimed(level.venue, type, values.Coins(), values.Premium(),
                                                         values.PatronPoints(), values.ExperiencePoints(),
                                                         reward.patronTokens, values.Mana(), reward.appetizers);
}

void Completed(const PlayedLevel& level) {
    const auto& analytics = AnalyticsController::Get();
    // Both dayData and resultData must be set by now, because they are read for every type before
    // the switch.
    const GameStats& day = *level.dayData;
    const int mana = ManaSpent();
    const int coins = day.TotalEarnings();
    const int xp = level.resultData->TotalEarnedXP();
    const int pp = level.resultData->TotalEarnedPP();
    const int score = level.goalProgressValue;
    const int appetizers = day.AppetizersUsed();
    const auto [first, second, third] = level.resultData->EmblemStatus();

    switch (level.Type()) {
        case LevelType::Normal: {
            // Asked once and kept, since a second call would return false and the log and the
            // event would disagree.
            const bool isFirstTry = TakeFirstTry(level);
            Log::Info(
                "ANALYTICS LEVEL COMPLETED: Venue: {}, Level: {}, Mana: {}, Coins: {}, XP: {}, PP: {}, Stars: {}, "
                "Score: {}, Appetizers: {}, IsFirstTry: {}",
                level.venue, level.Index(), mana, coins, xp, pp, level.Stars(), score, appetizers, isFirstTry);
            return analytics.TriggerLevelCompleted(level.venue, level.Index(), mana, coins, xp, pp, level.Stars(),
                                                   score, appetizers, isFirstTry);
        }
        case LevelType::Challenge:
            return analytics.TriggerChallengeCompleted(level.venue, ChallengeNumber(level), mana, coins, xp, pp, score,
                                                       appetizers);
        case LevelType::Endless:
            // The emblems go out as three separate values here and for Classic, where a normal
            // level sends its stars. The cast drops part seconds, so a duration of 90.7 is sent as
            // 90.
            return analytics.TriggerEndlessModeCompleted(
                level.venue, mana, coins, xp, pp, appetizers, day.EndlessModeServed(),
                static_cast<int>(day.EndlessModeDuration()), first, second, third);
        case LevelType::Classic:
            return analytics.TriggerClassicModeCompleted(level.venue, mana, coins, xp, pp, appetizers, first, second,
                                                         third);
    }
}

void Failed(const PlayedLevel& level, FailureReason reason) {
    const auto& analytics = AnalyticsController::Get();
    const int score = level.goalProgressValue;
    // Unlike Completed, this reads no resultData, so a failure can be reported before there is
    // any.
    const int appetizers = level.dayData->AppetizersUsed();

    // Endless and Classic match neither branch, so for them nothing is logged or sent.
    if (level.Type() == LevelType::Normal) {
        // A failure uses up the first try: if the player fails level 5 and then completes it, the
        // completion is reported with isFirstTry false.
        const bool isFirstTry = TakeFirstTry(level);
        Log::Info("ANALYTICS LEVEL FAILED: Venue: {}, Level: {}, Reason: {}, Score: {}, Appetizers: {}, IsFirstTry: {}",
                  level.venue, level.Index(), NameOf(reason), score, appetizers, isFirstTry);
        analytics.TriggerLevelFailed(level.venue, level.Index(), reason, score, appetizers, isFirstTry);
    } else if (level.Type() == LevelType::Challenge) {
        const int challenge = ChallengeNumber(level);
        Log::Info("ANALYTICS CHALLENGE FAILED: Venue: {}, Challenge: {}, Reason: {}, Score: {}, Appetizers: {}",
                  level.venue, challenge, NameOf(reason), score, appetizers);
        analytics.TriggerChallengeFailed(level.venue, challenge, reason, score, appetizers);
    }
}

}  // namespace Fizzwick2::LevelReports
