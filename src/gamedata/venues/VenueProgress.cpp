// The part of VenueDataController that keeps venue experience, stars and milestones, and hands out the rules of levels.

#include <algorithm>

#include "commerce/analytics/AnalyticsController.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "persistence/PlayerDataController.h"
#include "screens/player/HeaderSignals.h"

namespace Fizzwick2 {

using Tracker = Constants::AnalyticsTrackerIndex;

namespace {

// Counts level stars only. ReportAnalyticsStars adds the challenges on top, since a completed
// challenge counts there as one more star.
constexpr int AllLevelStars = Constants::LEVEL_COUNT_PER_VENUE * Constants::STARSPERGAMELEVEL;

// For normal levels and challenges. The handle comes by value, so the function owns its own copy
// and can move it into the conditions at the end. The emblem fields are not touched here.
void TakeRules(LevelConditions& conditions, Asset<OrderList> level) {
    conditions.goalType = level->goalType;
    conditions.goalTargets = level->goalTargets;
    conditions.limit = level->limit;
    conditions.limitValue = level->limitValue;
    conditions.failTypes = level->failConditions;
    // Has to stay last: the lines above read through the handle, and a handle that was moved from
    // can no longer be relied on.
    conditions.orderList = std::move(level);
}

// What classic and endless share. The patron goal is stored twice, as a field of its own and as
// the only entry of goalTargets, so code that reads either one finds the same number. The mode is
// read without a check, so the venue must have one.
void TakeMode(LevelConditions& conditions, const Asset<ClassicOrderList>& mode) {
    conditions.goalType = LevelGoalType::None;
    conditions.classicList = mode;
    conditions.patronsGoal = mode->patronsGoal;
    conditions.goalTargets = {mode->patronsGoal};
}

// Emblem goals and targets pair up by position, so the two lists must keep the same length and
// order. The third pair is NoOverDoneOrWasted with a target of 0.
void TakeClassicRules(LevelConditions& conditions, const Asset<ClassicOrderList>& mode) {
    using enum LevelEmblemGoal;
    TakeMode(conditions, mode);
    conditions.limit = LevelLimitType::Time;
    conditions.limitValue = mode->baseTimeLimit;
    conditions.emblemGoals = {PatronsServed, AllPatronHappy, NoOverDoneOrWasted};
    conditions.emblemTargets = {mode->patronsGoal, mode->patronsGoal, 0};
}

// Unlike classic, the limit value is fixed here and not read from the mode's data. The emblem
// lists pair by position: patrons with patronsGoal, duration with timeGoal, earnings with
// earningsGoal.
void TakeEndlessRules(LevelConditions& conditions, const Asset<ClassicOrderList>& mode) {
    using enum LevelEmblemGoal;
    using enum LevelFailType;
    constexpr float EndlessLimitValue = 3;
    TakeMode(conditions, mode);
    conditions.limit = LevelLimitType::Endless;
    conditions.limitValue = EndlessLimitValue;
    conditions.failTypes = {UnfulfilledPatron, WastedItem, OverdoneItem, CoinsStolen};
    conditions.timeGoal = mode->timeGoal;
    conditions.earningsGoal = mode->earningsGoal;
    conditions.emblemGoals = {PatronsServed, PlayedDuration, TotalEarnings};
    conditions.emblemTargets = {mode->patronsGoal, mode->timeGoal, mode->earningsGoal};
}

/// A damaged save may hold any level.
int ValidVenueLevel(int level) {
    // Callers subtract 1 from the result to index tables that start at 0, so a level outside the
    // range would otherwise reach past their ends.
    return std::clamp(level, Constants::MIN_VENUE_LEVEL, Constants::MAX_VENUE_LEVEL);
}

int TimePlayed() {
    return StatsDataController::Get().GetTimePlayedInSeconds();
}

}  // namespace

// The requirement at level - 1 is the total at which the current level began, and the one at level
// is the total that ends it: for level 3, entries 2 and 3. The level reported is the clamped one,
// which can differ from the saved one.
LevelExpInfo VenueDataController::VenueLevelInfo(int venueID) const {
    const VenueData& venue = Content(venueID);
    const int level = ValidVenueLevel(Progress(venueID).VenueLevel());
    return {static_cast<std::uint16_t>(level), venue.GetVenueExpRequirementForLevel(level - 1),
            venue.GetVenueExpRequirementForLevel(level), Progress(venueID).TotalExperience()};
}

// The experience is added before any level is worked out, and it is added at the top level too,
// where the loop grants nothing more.
void VenueDataController::EarnVenueExperience(int venueID, int amount, bool animateInstantly) {
    Log::Info("Earning {} venue exp for id {}", amount, venueID);
    Progress(venueID).EarnVenueExperience(amount);
    // One gain can cross several levels, so the info is read again after each. If levels 2 and 3
    // began at totals of 100 and 250, a gain of 260 from nothing at level 1 would grant the
    // rewards of level 2 and then level 3.
    for (auto info = VenueLevelInfo(venueID);
         info.CurrentLevel() < Constants::MAX_VENUE_LEVEL && info.CurrentExperience() >= info.NextLevelRequirement();
         info = VenueLevelInfo(venueID)) {
        // The saved level can lie below the clamped one. A single step might then leave it under
        // the minimum, the next pass would see the same clamped level, and the same reward would
        // be paid again. Stepping until newLevel is reached prevents that.
        const int newLevel = info.CurrentLevel() + 1;
        while (Progress(venueID).VenueLevel() < newLevel) Progress(venueID).VenueLevelUp();
        PlayerDataController::Get().EarnResources(RewardForLevelUp(venueID, newLevel));
    }
    if (animateInstantly) MessageBroker::Publish<AnimatePPEvent>();
}

// Rewards are indexed from 0 by the level reached, so reaching level 5 reads entry 4.
ResourceValues VenueDataController::RewardForLevelUp(int venueID, int newLevel) const {
    return Content(venueID).GetRewardOnLevelUp(ValidVenueLevel(newLevel) - 1);
}

// The ability value is 0 when no active worker brings Security. The venue level is the caller's,
// not the saved one.
PatronRarity VenueDataController::GetPatronRarityOnSpawn(int venueID, int venueLevel) const {
    const int security = WorkerDataController::Get().GetAbilityValue(WorkerAbility::Security);
    return Content(venueID).GetRandomPatronRarity(ValidVenueLevel(venueLevel) - 1, security);
}

// Being a count, it can be compared directly with a number of levels, as the unlocking of classic
// mode and of workers does.
int VenueDataController::FurthestLevelCompleted(int venueID) const {
    return Progress(venueID).LatestLevelCompleted();
}

int VenueDataController::GetLevelStars(int venueID, int levelIndex) const {
    return Progress(venueID).GetLevelStars(levelIndex);
}

// The stars are stored first because the report reads the totals back from the save. The other way
// round, the last star would not complete the milestone in this call.
void VenueDataController::SetLevelStars(int venueID, int levelIndex, int starCount) {
    Progress(venueID).SetLevelStars(levelIndex, starCount);
    ReportAnalyticsLevels(venueID);
}

int VenueDataController::GetTotalLevelStars(int venueID) const {
    return Progress(venueID).GetTotalStars();
}

// Takes the challenge's own number, not its level index. GetManaCostForLevel gets that number from
// LevelValue.
bool VenueDataController::ChallengeIsCompleted(int venueID, int challenge) const {
    return Progress(venueID).ChallengeIsCompleted(challenge);
}

void VenueDataController::SetChallengeCompleted(int venueID, int challenge) {
    Progress(venueID).CompleteChallenge(challenge);
    ReportAnalyticsChallenges(venueID);
}

int VenueDataController::GetTotalChallengesCompleted(int venueID) const {
    return Progress(venueID).GetTotalChallengesCompleted();
}

bool VenueDataController::HasAwardedLevel(int venueID, int levelIndex) const {
    return Progress(venueID).HasAwardedLevel(levelIndex);
}

// Neither SetLevelStars nor SetChallengeCompleted calls this, so code that gives a reward has to
// record it here itself.
void VenueDataController::AwardLevel(int venueID, int levelIndex) {
    Progress(venueID).AwardLevel(levelIndex);
}

int VenueDataController::GetHighestLevelPlayed(int venueID) const {
    return Progress(venueID).HighestLevelPlayed();
}

void VenueDataController::SetHighestLevelPlayed(int venueID, int levelIndex) {
    Progress(venueID).SetHighestLevelPlayed(levelIndex);
}

double VenueDataController::ClassicHighScore(int venueID) const {
    return Progress(venueID).ClassicHighScore();
}

void VenueDataController::SetClassicHighScore(int venueID, double value) {
    Progress(venueID).SetClassicHighScore(value);
}

double VenueDataController::EndlessHighScore(int venueID) const {
    return Progress(venueID).EndlessHighScore();
}

void VenueDataController::SetEndlessHighScore(int venueID, double value) {
    Progress(venueID).SetEndlessHighScore(value);
}

// Classic and endless cost mana on every play, as there is no state in which they count as
// mastered.
int VenueDataController::GetManaCostForLevel(int venueID, int levelIndex) const {
    const VenueData& venue = Content(venueID);
    const LevelType type = venue.GetLevelTypeForIndex(levelIndex);
    if (type == LevelType::Classic) return venue.classicData->manaCost;
    if (type == LevelType::Endless) return venue.endlessData->manaCost;

    const bool mastered = type == LevelType::Challenge
                              ? ChallengeIsCompleted(venueID, venue.LevelValue(levelIndex))
                              : GetLevelStars(venueID, levelIndex) == Constants::STARSPERGAMELEVEL;
    // The cost comes from the venue's own order list, even while a tutorial overrides the list
    // that GetLevelConditionsForLevel uses.
    return mastered ? venue.OrderListForIndex(levelIndex)->manaCost : 0;
}

LevelConditions VenueDataController::GetLevelConditionsForLevel(int venueID, int levelIndex) const {
    const VenueData& venue = Content(venueID);
    LevelConditions conditions{.levelIndex = levelIndex,
                               .levelNumberVisible = venue.LevelNumberVisible(levelIndex),
                               .levelValue = venue.LevelValue(levelIndex),
                               .levelType = venue.GetLevelTypeForIndex(levelIndex)};
    if (conditions.levelType == LevelType::Classic) {
        TakeClassicRules(conditions, venue.classicData);
    } else if (conditions.levelType == LevelType::Endless) {
        TakeEndlessRules(conditions, venue.endlessData);
    } else {
        // An override replaces the goals, limits and orders, but the index, type and visible
        // number set above remain those of the venue's level. Classic and endless never look at
        // it.
        const auto& tutorials = TutorialTriggerController::Get();
        const auto level = tutorials.UseOverrideOrderList() ? tutorials.ActiveOrderListOverride()
                                                            : venue.OrderListForIndex(levelIndex);
        // TakeRules reads through the handle without a check, so this has to come first.
        Expect(level.get(), "level");
        TakeRules(conditions, level);
    }
    return conditions;
}

bool VenueDataController::ShouldReportAnalytics(int venueID, Tracker tracker) const {
    return Progress(venueID).ShouldReportAnalytics(tracker);
}

void VenueDataController::SetAnalyticsReported(int venueID, Tracker tracker) {
    Progress(venueID).SetAnalyticsReported(tracker);
}

// The tracker is marked before the caller sends its event. A second call returns false, which also
// skips whatever further reports the caller nests behind the first.
bool VenueDataController::ReachMilestone(int venueID, Tracker tracker, bool reached) {
    if (!reached || !ShouldReportAnalytics(venueID, tracker)) return false;
    SetAnalyticsReported(venueID, tracker);
    return true;
}

// The first milestone needs a star on each normal level, the second needs full stars on all of
// them. One call can report both.
void VenueDataController::ReportAnalyticsLevels(int venueID) {
    if (ReachMilestone(venueID, Tracker::LevelsCompleted,
                       FurthestLevelCompleted(venueID) >= Constants::LEVEL_COUNT_PER_VENUE)) {
        AnalyticsController::Get().TriggerVenueLevelsCompleted(venueID, TimePlayed());
    }
    if (ReachMilestone(venueID, Tracker::LevelStarsCompleted, GetTotalLevelStars(venueID) == AllLevelStars)) {
        AnalyticsController::Get().TriggerVenueLevelStarsCompleted(venueID, TimePlayed());
        ReportAnalyticsStars(venueID);
    }
}

void VenueDataController::ReportAnalyticsChallenges(int venueID) {
    if (ReachMilestone(venueID, Tracker::ChallengesCompleted,
                       GetTotalChallengesCompleted(venueID) == Constants::CHALLENGE_COUNT_PER_VENUE)) {
        AnalyticsController::Get().TriggerVenueChallengesCompleted(venueID, TimePlayed());
        ReportAnalyticsStars(venueID);
    }
}

// Called when either the level stars or the challenges become complete. Whichever comes first
// finds the sum still short and reports nothing; the later one brings it to the full count.
void VenueDataController::ReportAnalyticsStars(int venueID) {
    const int stars = GetTotalLevelStars(venueID) + GetTotalChallengesCompleted(venueID);
    if (ReachMilestone(venueID, Tracker::StarsCompleted,
                       stars == AllLevelStars + Constants::CHALLENGE_COUNT_PER_VENUE)) {
        AnalyticsController::Get().TriggerVenueStarsCompleted(venueID, TimePlayed());
        ReportAnalyticsTotal(venueID);
    }
}

// Looks only at the trackers, not at the progress behind them. It works from ReportAnalyticsStars
// because ReachMilestone has already marked StarsCompleted by then. Code that marks one of the
// other three steps must call this afterwards, or the venue's completion may go unreported.
void VenueDataController::ReportAnalyticsTotal(int venueID) {
    constexpr Tracker Steps[] = {Tracker::QuestsCompleted, Tracker::StarsCompleted, Tracker::ShopItemsCompleted,
                                 Tracker::FurnishingsCompleted};
    const bool allReported =
        std::ranges::none_of(Steps, [&](Tracker step) { return ShouldReportAnalytics(venueID, step); });
    if (ReachMilestone(venueID, Tracker::VenueCompleted, allReported))
        AnalyticsController::Get().TriggerVenueCompleted(venueID, TimePlayed());
}

}  // namespace Fizzwick2
