/*
 * Offers the game one const operation for each happening, with plain numbers and ids, so that
 * callers need not know how events are named or sent. The operations share no state in this class;
 * each builds its record and passes it to the service through the private `Report`. Playing is
 * reported in two steps, first a start and then a completion or failure. The caller keeps that
 * order, since nothing here checks it.
 */
#pragma once

#include <string>

#include "commerce/analytics/AnalyticsTypes.h"
#include "framework/services/DataController.h"
#include "gamedata/chests/ChestTypes.h"
#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/venues/VenueTypes.h"

namespace Fizzwick2 {

class AnalyticsService;
struct AnalyticsData;

/// Reports what the player does: one operation for each happening in the game.
/// Venues, levels, challenges, quests and items are indices from 0; upgrade and experience levels are the new level;
/// `timePlayed` is the player's whole play time in seconds.
class AnalyticsController : public ControllerOf<AnalyticsController, AnalyticsService> {
public:
    // Playing a level.
    void TriggerLevelStarted(int venueNumber, int levelNumber, int manaSpent) const;
    // `manaSpent` is the amount already given at the start and is not booked as spent a second
    // time; `goalScore` becomes the score of the completion.
    void TriggerLevelCompleted(int venueNumber, int levelNumber, int manaSpent, int coinsEarned, int xpGained,
                               int ppGained, int starsAwarded, int goalScore, int appetizersUsed,
                               bool isFirstTry) const;
    // Takes no mana: the amount given at the start stays spent. Appetizers used before the failure
    // still count.
    void TriggerLevelFailed(int venueNumber, int levelNumber, FailureReason failureReason, int goalScore,
                            int appetizersUsed, bool isFirstTry) const;
    void TriggerChallengeStarted(int venueNumber, int challengeNumber, int manaSpent) const;
    // Reported like a level, but without stars and without a first try.
    void TriggerChallengeCompleted(int venueNumber, int challengeNumber, int manaSpent, int coinsEarned, int xpGained,
                                   int ppGained, int goalScore, int appetizersUsed) const;
    void TriggerChallengeFailed(int venueNumber, int challengeNumber, FailureReason failureReason, int goalScore,
                                int appetizersUsed) const;
    void TriggerClassicModeStarted(int venueNumber, int manaSpent) const;
    // There is no goal score to pass, as the coins earned serve for it. An emblem's flag says that
    // this run awarded it.
    void TriggerClassicModeCompleted(int venueNumber, int manaSpent, int coinsEarned, int xpGained, int ppGained,
                                     int appetizersUsed, bool patronsEmblem, bool heartsEmblem,
                                     bool efficiencyEmblem) const;
    void TriggerEndlessModeStarted(int venueNumber, int manaSpent) const;
    void TriggerEndlessModeCompleted(int venueNumber, int manaSpent, int coinsEarned, int xpGained, int ppGained,
                                     int appetizersUsed, int patronsServed, int timeElapsed, bool patronsEmblem,
                                     bool timeEmblem, bool earningsEmblem) const;

    // A venue's milestones. The caller sees to it that each is reported once.
    void TriggerVenueQuestsCompleted(int venueNumber, int timePlayed) const;
    void TriggerVenueLevelsCompleted(int venueNumber, int timePlayed) const;
    void TriggerVenueLevelStarsCompleted(int venueNumber, int timePlayed) const;
    void TriggerVenueChallengesCompleted(int venueNumber, int timePlayed) const;
    void TriggerVenueStarsCompleted(int venueNumber, int timePlayed) const;
    void TriggerVenueShopItemUpgradesCompleted(int venueNumber, int timePlayed) const;
    void TriggerVenueFurnishingUpgradesCompleted(int venueNumber, int timePlayed) const;
    void TriggerVenuePPLevelMaxed(int venueNumber, int timePlayed) const;
    void TriggerVenueCompleted(int venueNumber, int timePlayed) const;

    // Progress, rewards and upgrades.
    void TriggerVenueRewardClaimed(int venueNumber, RewardType rewardType, int coinsEarned, int gemsEarned,
                                   int ppGained, int xpGained, int tokensReceived, int manaGained,
                                   int appetizersReceived) const;
    void TriggerQuestCompleted(int venueNumber, int questNumber, int timePlayed) const;
    // Coins and gems are the price of this one upgrade and not a running total, because each call
    // books them as a new expense.
    void TriggerShopItemUpgraded(int venueNumber, int shopItemNumber, int shopItemUpgradeNumber, int coinsSpent,
                                 int gemsSpent, int timePlayed) const;
    void TriggerFurnishingUpgraded(int venueNumber, int furnishingNumber, int furnishingUpgradeNumber, int coinsSpent,
                                   int gemsSpent, int timePlayed) const;
    void TriggerVenuePPLeveledUp(int venueNumber, int ppLevelNumber, int timePlayed) const;
    // The three amounts are the reward for reaching this level and are booked as income in the
    // same report.
    void TriggerPlayerXPLeveledUp(int xpLevelNumber, int coinsEarned, int gemsEarned, int manaGained,
                                  int timePlayed) const;
    void TriggerTutorialStarted(const std::string& tutorialID) const;
    // The id is the key to the service's list of achievement names. Each tier is reported on its
    // own path, so one achievement can be completed once for every tier.
    void TriggerAchievementCompleted(const std::string& achievementID, AchievementTier achievementTier, int coinsEarned,
                                     int gemsEarned, int timePlayed) const;

    // Workers, patrons and chests. A worker's id is "worker." and its key.
    void TriggerWorkerSummoned(const std::string& workerID) const;
    // The new level goes into the event's path and the rarity into the expense, so both have to
    // describe the same patron.
    void TriggerPatronUpgraded(const std::string& patronID, PatronRarity patronRarity, int patronUpgradeNumber,
                               int coinsSpent, int tokensSpent, int timePlayed) const;
    // There is no flag for an ad: the Potluck type alone adds that event.
    void TriggerPartyStarted(PatronPartyType partyType, int coinsSpent, int gemsSpent, int tokensReceived) const;
    void TriggerWeeklyChestOpened(ChestType chestType, int coinsReceived, int gemsReceived, int tokensReceived) const;

    // The economy.
    void TriggerGemsPurchased(const std::string& itemID, int gemsPurchased, const std::string& receipt,
                              const std::string& signature) const;
    // The gems are the price and the coins the gain; both are given as positive amounts, since the
    // direction comes from the sink and the source.
    void TriggerCoinsPurchased(const std::string& itemID, int coinsPurchased, int gemsSpent) const;
    void TriggerDailyQuestRewardClaimed(int coinsReceived) const;
    // Give the amounts after any doubling; `adWatched` changes none of them.
    void TriggerDailyLoginRewardClaimed(int coinsReceived, int manaReceived, int gemsReceived, int tokensReceived,
                                        bool adWatched) const;
    void TriggerManaGenerated(int manaGenerated) const;
    // `gemsSpent` counts only when `adWatched` is false, so the usual price may be passed in both
    // cases.
    void TriggerManaRefilled(ManaRefillType refillType, int manaRefilled, int gemsSpent, bool adWatched) const;
    void TriggerCoinsCollected(int venueNumber, int coinsCollected) const;
    void TriggerAppetizersCollected(int venueNumber, int appetizersCollected) const;
    void TriggerAppetizersPurchased(int venueNumber, int appetizersPurchased, int gemsSpent) const;
    // Takes the additional coins only, not the doubled sum, or the first half would be counted
    // twice.
    void TriggerEarningsDoubled(int venueNumber, int bonusCoinsEarned) const;
    // The gems follow the same rule as in a mana refill.
    void TriggerCollectorBoosted(int venueNumber, CollectorType collectorType, int gemsSpent, bool adWatched) const;

private:
    // Takes the record by const reference and only hands it on, so an event has to be in the
    // record before this call to be sent.
    void Report(const AnalyticsData& record) const;
};

}  // namespace Fizzwick2
