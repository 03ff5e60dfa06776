/*
 * Translates each happening in the game into one record of analytics events and sends it to the
 * analytics service through `Report`. A record is built by chaining: design events carry a path of
 * names and often a number, progression events mark start, completion and failure, sources are
 * resources gained and sinks are resources spent. `Stage` builds the records shared by levels,
 * challenges and modes, and `Milestone` those for a venue's goals. Nothing is remembered between
 * calls, so a repeated call reports again.
 */
#include "commerce/analytics/AnalyticsController.h"

#include "commerce/analytics/AnalyticsDataFW2.h"
#include "commerce/analytics/AnalyticsService.h"

namespace Fizzwick2 {
namespace {

using namespace AnalyticsIds;
using Platform::ProgressionStatus;
using Record = AnalyticsDataFW2;

// The names of the resources in sources and sinks. Each is used by several reports, so a new text
// here changes all of them together and parts them from what was reported under the old one.
constexpr const char* Coins = "Coins";
constexpr const char* Gems = "Gems";
constexpr const char* Mana = "Mana";
constexpr const char* Tokens = "Tokens";
constexpr const char* Appetizers = "Appetizers";
constexpr const char* XP = "XP";
constexpr const char* PP = "PP";

/// Something that is played: a level, a challenge or a mode.
struct Stage {
    // Venue and name place the stage in design and progression events; `gameType` is what its
    // sources and sinks are booked under.
    std::string venue;
    std::string name;
    std::string gameType;

    static Stage Level(int venue, int level) {
        return {GetVenueNumber(venue), GetLevelNumber(level), GetVenueNumberGameType(venue, level)};
    }
    static Stage Challenge(int venue, int challenge) {
        return {GetVenueNumber(venue), GetChallengeNumber(challenge), GetVenueTag(venue, "Challenge")};
    }
    static Stage Mode(int venue, ModeName mode) {
        return {GetVenueNumber(venue), std::string(GetModeName(mode)), GetVenueTag(venue, GetModeName(mode))};
    }

    // Books the mana when play begins. A run that costs 5 mana gives a Start event and a sink of 5
    // here, whatever its end turns out to be.
    Record Started(int manaSpent) const {
        return Record()
            .Progression(ProgressionStatus::Start, venue, name)
            .Sink({{Mana, manaSpent}}, "VenuePlayExpense", gameType);
    }

    // The mana appears here only as a design value. `Started` has already booked it as a sink, so
    // a second sink would count 5 mana as 10. Coins go out both as a design value and as a source.
    // Appetizers are booked at the end of play, here or in `Failed`.
    Record Completed(int manaSpent, int coins, int xp, int pp, int score, int appetizersUsed) const {
        return Record()
            .Design({"Venue", venue, name, "Completion_Coins_Earned"}, coins)
            .Design({"Venue", venue, name, "Completion_Mana_Spent"}, manaSpent)
            .Progression(ProgressionStatus::Complete, venue, name, score)
            .Source({{Coins, coins}, {XP, xp}, {PP, pp}}, "VenuePlayEarning", gameType)
            .Sink({{Appetizers, appetizersUsed}}, "VenuePlayExpense", gameType);
    }

    // A failed stage reports no source. The reason closes the design path and carries no number;
    // the score goes with the progression event, and appetizers used up are still a sink.
    Record Failed(FailureReason reason, int score, int appetizersUsed) const {
        return Record()
            .Design({"Venue", venue, name, GetFailureReason(reason)})
            .Progression(ProgressionStatus::Fail, venue, name, score)
            .Sink({{Appetizers, appetizersUsed}}, "VenuePlayExpense", gameType);
    }
};

// The play time is the value of the event: 7200 means that the goal was reached after two hours of
// play.
Record Milestone(int venueNumber, std::string_view milestone, int timePlayed) {
    return Record().Design({"Venue", GetVenueNumber(venueNumber), milestone}, timePlayed);
}

}  // namespace

// The one way out of this class. Each operation calls it once with a finished record, so all
// events of one happening reach the service together.
void AnalyticsController::Report(const AnalyticsData& record) const {
    Service().LogEvents(record);
}

void AnalyticsController::TriggerLevelStarted(int venueNumber, int levelNumber, int manaSpent) const {
    Report(Stage::Level(venueNumber, levelNumber).Started(manaSpent));
}

void AnalyticsController::TriggerLevelCompleted(int venueNumber, int levelNumber, int manaSpent, int coinsEarned,
                                                int xpGained, int ppGained, int starsAwarded, int goalScore,
                                                int appetizersUsed, bool isFirstTry) const {
    const Stage level = Stage::Level(venueNumber, levelNumber);
    // Extends the common record with what only levels have. On a first try `goalScore` is used
    // twice: with 3 stars and a score of 120, the record holds 120 as the progression score, 3
    // under Completion_Stars_Awarded and 120 under First_Try.
    Report(level.Completed(manaSpent, coinsEarned, xpGained, ppGained, goalScore, appetizersUsed)
               .Design({"Venue", level.venue, level.name, "Completion_Stars_Awarded"}, starsAwarded)
               .DesignIf(isFirstTry, {"Venue", level.venue, level.name, "First_Try"}, goalScore));
}

void AnalyticsController::TriggerLevelFailed(int venueNumber, int levelNumber, FailureReason failureReason,
                                             int goalScore, int appetizersUsed, bool isFirstTry) const {
    const Stage level = Stage::Level(venueNumber, levelNumber);
    // First_Try is reported for failures too, under the same path as for completions, so the path
    // alone does not tell whether the first try was won.
    Report(level.Failed(failureReason, goalScore, appetizersUsed)
               .DesignIf(isFirstTry, {"Venue", level.venue, level.name, "First_Try"}, goalScore));
}

void AnalyticsController::TriggerChallengeStarted(int venueNumber, int challengeNumber, int manaSpent) const {
    Report(Stage::Challenge(venueNumber, challengeNumber).Started(manaSpent));
}

void AnalyticsController::TriggerChallengeCompleted(int venueNumber, int challengeNumber, int manaSpent,
                                                    int coinsEarned, int xpGained, int ppGained, int goalScore,
                                                    int appetizersUsed) const {
    Report(Stage::Challenge(venueNumber, challengeNumber)
               .Completed(manaSpent, coinsEarned, xpGained, ppGained, goalScore, appetizersUsed));
}

void AnalyticsController::TriggerChallengeFailed(int venueNumber, int challengeNumber, FailureReason failureReason,
                                                 int goalScore, int appetizersUsed) const {
    Report(Stage::Challenge(venueNumber, challengeNumber).Failed(failureReason, goalScore, appetizersUsed));
}

void AnalyticsController::TriggerClassicModeStarted(int venueNumber, int manaSpent) const {
    Report(Stage::Mode(venueNumber, ModeName::Classic).Started(manaSpent));
}

void AnalyticsController::TriggerClassicModeCompleted(int venueNumber, int manaSpent, int coinsEarned, int xpGained,
                                                      int ppGained, int appetizersUsed, bool patronsEmblem,
                                                      bool heartsEmblem, bool efficiencyEmblem) const {
    const Stage mode = Stage::Mode(venueNumber, ModeName::Classic);
    // `coinsEarned` goes in a second time in the place of the score: earning 300 coins gives a
    // Complete event with a score of 300 and a source of 300 coins.
    Report(mode.Completed(manaSpent, coinsEarned, xpGained, ppGained, coinsEarned, appetizersUsed)
               .DesignIf(patronsEmblem, {"Venue", mode.venue, mode.name, "Completion_PatronsEmblem_Awarded"})
               .DesignIf(heartsEmblem, {"Venue", mode.venue, mode.name, "Completion_HeartsEmblem_Awarded"})
               .DesignIf(efficiencyEmblem, {"Venue", mode.venue, mode.name, "Completion_EfficiencyEmblem_Awarded"}));
}

void AnalyticsController::TriggerEndlessModeStarted(int venueNumber, int manaSpent) const {
    Report(Stage::Mode(venueNumber, ModeName::Endless).Started(manaSpent));
}

void AnalyticsController::TriggerEndlessModeCompleted(int venueNumber, int manaSpent, int coinsEarned, int xpGained,
                                                      int ppGained, int appetizersUsed, int /*patronsServed*/,
                                                      int /*timeElapsed*/, bool patronsEmblem, bool timeEmblem,
                                                      bool earningsEmblem) const {
    const Stage mode = Stage::Mode(venueNumber, ModeName::Endless);
    // The score is again the coins earned. Each emblem has its own path and its own condition, so
    // one run can report from none to all three.
    Report(mode.Completed(manaSpent, coinsEarned, xpGained, ppGained, coinsEarned, appetizersUsed)
               .DesignIf(patronsEmblem, {"Venue", mode.venue, mode.name, "Completion_PatronsEmblem_Awarded"})
               .DesignIf(timeEmblem, {"Venue", mode.venue, mode.name, "Completion_TimeEmblem_Awarded"})
               .DesignIf(earningsEmblem, {"Venue", mode.venue, mode.name, "Completion_EarningsEmblem_Awarded"}));
}

// From here to `TriggerVenueCompleted` the operations differ only in the milestone's name. That
// name is all that tells their events apart, so two operations must not share one.
void AnalyticsController::TriggerVenueQuestsCompleted(int venueNumber, int timePlayed) const {
    Report(Milestone(venueNumber, "Complete_All_Quests", timePlayed));
}

void AnalyticsController::TriggerVenueLevelsCompleted(int venueNumber, int timePlayed) const {
    Report(Milestone(venueNumber, "Complete_All_Levels", timePlayed));
}

void AnalyticsController::TriggerVenueLevelStarsCompleted(int venueNumber, int timePlayed) const {
    Report(Milestone(venueNumber, "Complete_All_LevelStars", timePlayed));
}

void AnalyticsController::TriggerVenueChallengesCompleted(int venueNumber, int timePlayed) const {
    Report(Milestone(venueNumber, "Complete_All_Challenges", timePlayed));
}

void AnalyticsController::TriggerVenueStarsCompleted(int venueNumber, int timePlayed) const {
    Report(Milestone(venueNumber, "Complete_All_Stars", timePlayed));
}

void AnalyticsController::TriggerVenueShopItemUpgradesCompleted(int venueNumber, int timePlayed) const {
    Report(Milestone(venueNumber, "Complete_All_ShopItemUpgrades", timePlayed));
}

void AnalyticsController::TriggerVenueFurnishingUpgradesCompleted(int venueNumber, int timePlayed) const {
    Report(Milestone(venueNumber, "Complete_All_FurnishingUpgrades", timePlayed));
}

void AnalyticsController::TriggerVenuePPLevelMaxed(int venueNumber, int timePlayed) const {
    Report(Milestone(venueNumber, "Complete_All_Max_PPLevel", timePlayed));
}

void AnalyticsController::TriggerVenueCompleted(int venueNumber, int timePlayed) const {
    Report(Milestone(venueNumber, "Complete_All", timePlayed));
}

void AnalyticsController::TriggerVenueRewardClaimed(int venueNumber, RewardType rewardType, int coinsEarned,
                                                    int gemsEarned, int ppGained, int xpGained, int tokensReceived,
                                                    int manaGained, int appetizersReceived) const {
    // All seven amounts go into one list under the venue's reward type. Each stands beside its
    // resource's name, and that pairing is what has to stay right when a resource is added.
    Report(Record().Source({{Coins, coinsEarned},
                            {Gems, gemsEarned},
                            {PP, ppGained},
                            {XP, xpGained},
                            {Tokens, tokensReceived},
                            {Mana, manaGained},
                            {Appetizers, appetizersReceived}},
                           "OneTimeReward", GetVenueNumberRewardType(venueNumber, rewardType)));
}

void AnalyticsController::TriggerQuestCompleted(int venueNumber, int questNumber, int timePlayed) const {
    Report(
        Record().Design({"Venue", GetVenueNumber(venueNumber), GetQuestNumber(questNumber), "Complete"}, timePlayed));
}

void AnalyticsController::TriggerShopItemUpgraded(int venueNumber, int shopItemNumber, int shopItemUpgradeNumber,
                                                  int coinsSpent, int gemsSpent, int timePlayed) const {
    // One purchase gives two views: the design path says which item reached which upgrade and
    // when, the sink says what was paid. The sink's type is made from the venue and the kind of
    // upgrade, so the item itself can be told only from the path.
    Report(Record()
               .Design({"Venue", GetVenueNumber(venueNumber), GetShopItemNumber(shopItemNumber),
                        GetUpgradeNumber(shopItemUpgradeNumber)},
                       timePlayed)
               .Sink({{Coins, coinsSpent}, {Gems, gemsSpent}}, "VenueMarket",
                     GetVenueNumberUpgradeType(venueNumber, UpgradeType::ShopItemUpgrade)));
}

void AnalyticsController::TriggerFurnishingUpgraded(int venueNumber, int furnishingNumber, int furnishingUpgradeNumber,
                                                    int coinsSpent, int gemsSpent, int timePlayed) const {
    Report(Record()
               .Design({"Venue", GetVenueNumber(venueNumber), GetFurnishingNumber(furnishingNumber),
                        GetUpgradeNumber(furnishingUpgradeNumber)},
                       timePlayed)
               .Sink({{Coins, coinsSpent}, {Gems, gemsSpent}}, "VenueMarket",
                     GetVenueNumberUpgradeType(venueNumber, UpgradeType::FurnishingUpgrade)));
}

void AnalyticsController::TriggerVenuePPLeveledUp(int venueNumber, int ppLevelNumber, int timePlayed) const {
    Report(Record().Design({"Venue", GetVenueNumber(venueNumber), "PPLevelUp", GetPPLevelNumber(ppLevelNumber)},
                           timePlayed));
}

void AnalyticsController::TriggerPlayerXPLeveledUp(int xpLevelNumber, int coinsEarned, int gemsEarned, int manaGained,
                                                   int timePlayed) const {
    // The rewards are booked together with the level that brought them. The path holds the level
    // but the source only "XPLevelUpReward", so the rewards of all levels fall under one name.
    Report(Record()
               .Design({"Player", "XPLevelUp", GetXPLevelNumber(xpLevelNumber)}, timePlayed)
               .Source({{Coins, coinsEarned}, {Gems, gemsEarned}, {Mana, manaGained}}, "OneTimeReward",
                       "XPLevelUpReward"));
}

void AnalyticsController::TriggerTutorialStarted(const std::string& tutorialID) const {
    // The id itself is made into a part of the path here, without the service's name lists that
    // achievements, workers and patrons go through.
    Report(Record().Design({"Tutorial", GetTutorialNumber(tutorialID), "Start"}));
}

void AnalyticsController::TriggerAchievementCompleted(const std::string& achievementID, AchievementTier achievementTier,
                                                      int coinsEarned, int gemsEarned, int timePlayed) const {
    // The id is looked up in a list held by the service, so a new achievement also needs its entry
    // there to be reported under a name.
    const std::string name = Service().Names().achievementNameList.GetValueForKey(achievementID);
    Report(Record()
               .Design({"Achievement", name, GetAchievementTier(achievementTier), "Complete"}, timePlayed)
               .Source({{Coins, coinsEarned}, {Gems, gemsEarned}}, "OneTimeReward", "AchievementReward"));
}

void AnalyticsController::TriggerWorkerSummoned(const std::string& workerID) const {
    Report(Record().Design({"Worker", Service().Names().workerNameList.GetValueForKey(workerID), "Summon"}));
}

void AnalyticsController::TriggerPatronUpgraded(const std::string& patronID, PatronRarity patronRarity,
                                                int patronUpgradeNumber, int coinsSpent, int tokensSpent,
                                                int timePlayed) const {
    const std::string name = Service().Names().patronNameList.GetValueForKey(patronID);
    // The path tells the patron, the sink only the rarity: two patrons of one rarity upgraded for
    // 100 coins each add up to 200 under the same sink type.
    Report(
        Record()
            .Design({"Patron", name, "Upgrade", GetUpgradeNumber(patronUpgradeNumber)}, timePlayed)
            .Sink({{Coins, coinsSpent}, {Tokens, tokensSpent}}, "PatronUpgrade", GetPatronRarityUpgrade(patronRarity)));
}

void AnalyticsController::TriggerPartyStarted(PatronPartyType partyType, int coinsSpent, int gemsSpent,
                                              int tokensReceived) const {
    // The ad event follows from the party's type alone. The costs are not set to zero for it,
    // unlike in `TriggerManaRefilled`, so the caller has to give the amounts really spent. The
    // party type names both the sink and the source, which lets the tokens be set against their
    // price.
    Report(Record()
               .AdWatchedIf(partyType == PatronPartyType::Potluck, RewardedAdPlacement::PotluckParty)
               .Sink({{Coins, coinsSpent}, {Gems, gemsSpent}}, "Party", GetPartyType(partyType))
               .Source({{Tokens, tokensReceived}}, "Party", GetPartyType(partyType)));
}

void AnalyticsController::TriggerWeeklyChestOpened(ChestType chestType, int coinsReceived, int gemsReceived,
                                                   int tokensReceived) const {
    Report(Record().Source({{Coins, coinsReceived}, {Gems, gemsReceived}, {Tokens, tokensReceived}}, "RecurringReward",
                           GetWeeklyChestName(chestType)));
}

void AnalyticsController::TriggerGemsPurchased(const std::string& itemID, int gemsPurchased, const std::string& receipt,
                                               const std::string& signature) const {
    const std::string pack = Service().Names().gemPackNameList.GetValueForKey(itemID);
    Record record;
    // The purchase event is filled by position, so these values must keep the order of its fields.
    // It is added straight to the record's list, which is why the record needs a name before the
    // source is chained on. The receipt and the signature are passed as they came.
    record.analyticsIAPPurchaseDataEvents.push_back({Gems, gemsPurchased, Gems, pack, "Market", receipt, signature});
    Report(record.Source({{Gems, gemsPurchased}}, "Market", pack));
}

void AnalyticsController::TriggerCoinsPurchased(const std::string& itemID, int coinsPurchased, int gemsSpent) const {
    const std::string pack = Service().Names().coinPackNameList.GetValueForKey(itemID);
    // Both sides carry the pack's name: a pack of 1000 coins for 50 gems is a source of 1000 coins
    // and a sink of 50 gems under one name.
    Report(Record().Source({{Coins, coinsPurchased}}, "Market", pack).Sink({{Gems, gemsSpent}}, "Market", pack));
}

void AnalyticsController::TriggerDailyQuestRewardClaimed(int coinsReceived) const {
    Report(Record().Source({{Coins, coinsReceived}}, "RecurringReward", "DailyQuestReward"));
}

void AnalyticsController::TriggerDailyLoginRewardClaimed(int coinsReceived, int manaReceived, int gemsReceived,
                                                         int tokensReceived, bool adWatched) const {
    // The amounts are booked as given; `adWatched` adds the ad event and doubles nothing. The list
    // has another order than the parameters, with mana last, so each amount must stay beside its
    // own name.
    Report(Record()
               .AdWatchedIf(adWatched, RewardedAdPlacement::DoubleLoginReward)
               .Source({{Coins, coinsReceived}, {Gems, gemsReceived}, {Tokens, tokensReceived}, {Mana, manaReceived}},
                       "RecurringReward", "DailyLoginReward"));
}

void AnalyticsController::TriggerManaGenerated(int manaGenerated) const {
    Report(Record().Source({{Mana, manaGenerated}}, "ResourceFactory", "ManaGeneration"));
}

void AnalyticsController::TriggerManaRefilled(ManaRefillType refillType, int manaRefilled, int gemsSpent,
                                              bool adWatched) const {
    // An ad takes the place of the price: with `gemsSpent` at 20 the sink is 0 gems after an ad
    // and 20 without one. The mana is a source either way.
    Report(Record()
               .AdWatchedIf(adWatched, RewardedAdPlacement::RefillMana)
               .Source({{Mana, manaRefilled}}, "Market", GetManaPackName(refillType))
               .Sink({{Gems, adWatched ? 0 : gemsSpent}}, "Market", GetManaPackName(refillType)));
}

void AnalyticsController::TriggerCoinsCollected(int venueNumber, int coinsCollected) const {
    // Collected coins have a tag of their own for each venue, so they do not mix with the earnings
    // of play.
    Report(Record().Source({{Coins, coinsCollected}}, "ResourceFactory", GetVenueTag(venueNumber, "CoinCollector")));
}

void AnalyticsController::TriggerAppetizersCollected(int venueNumber, int appetizersCollected) const {
    Report(Record().Source({{Appetizers, appetizersCollected}}, "ResourceFactory",
                           GetVenueTag(venueNumber, "AppetizerCollector")));
}

void AnalyticsController::TriggerAppetizersPurchased(int venueNumber, int appetizersPurchased, int gemsSpent) const {
    // Shared by the source and the sink, so that the appetizers and the gems paid for them stay
    // under one tag.
    const std::string restock = GetVenueTag(venueNumber, "AppetizerRestock");
    Report(Record()
               .Source({{Appetizers, appetizersPurchased}}, "VenueMarket", restock)
               .Sink({{Gems, gemsSpent}}, "VenueMarket", restock));
}

void AnalyticsController::TriggerEarningsDoubled(int venueNumber, int bonusCoinsEarned) const {
    // The ad event has no condition, since the bonus type is itself that of a rewarded ad. Only
    // the bonus belongs here: when 300 coins become 600 it is 300, as the first 300 went out when
    // the stage was completed.
    Report(Record()
               .AdWatchedIf(true, RewardedAdPlacement::DoubleEarnings)
               .Source({{Coins, bonusCoinsEarned}}, "VenueMarket",
                       GetVenueNumberBonusType(venueNumber, BonusType::RewardedAdDoubler)));
}

void AnalyticsController::TriggerCollectorBoosted(int venueNumber, CollectorType collectorType, int gemsSpent,
                                                  bool adWatched) const {
    // As with mana, an ad sets the price to 0. The collector's type chooses the ad's placement,
    // and there is no source because the boost itself hands out nothing here.
    Report(Record()
               .AdWatchedIf(adWatched, BoostPlacement(collectorType))
               .Sink({{Gems, adWatched ? 0 : gemsSpent}}, "VenueMarket",
                     GetVenueNumberCollectorBoostType(venueNumber, collectorType)));
}

}  // namespace Fizzwick2
