#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/services/DataController.h"
#include "gamedata/Constants.h"
#include "gamedata/common/LevelExpInfo.h"
#include "gamedata/levels/LevelConditions.h"
#include "gamedata/venues/VenueData.h"
#include "persistence/records/FW2Snapshot.h"

namespace Fizzwick2 {

class FW2VenueSaveData;
class VenueDataService;
struct Collector;

/// The content of the venues, and the player's progress in them. It checks no prices and no prerequisites, and saves
/// only where it says so.
class VenueDataController : public ControllerOf<VenueDataController, VenueDataService> {
public:
    using Keys = std::vector<std::string>;

    /// Null for a venue without content.
    const VenueData* VenueDataForIndex(int venueID) const;
    bool VenueIsUnlocked(int venueID) const;
    /// Saves.
    void UnlockVenue(int venueID);
    /// The highest index of an unlocked venue.
    int FurthestVenueCompleted() const;

    // Shop items and furnishings. The setters save.
    SaveItemID GetSaveShopItemID(int venueID, std::string_view itemKey) const;
    SaveItemID GetSaveFurnishingID(int venueID, std::string_view itemKey) const;
    /// Always within the item's range of levels.
    int GetShopItemLevel(int venueID, std::string_view itemKey) const;
    int GetFurnishingLevel(int venueID, std::string_view itemKey) const;
    int GetFurnishingLevel(int venueID, int saveIndex) const;
    void SetShopItemLevel(SaveItemID id, int newLevel);
    void SetFurnishingLevel(SaveItemID id, int newLevel);
    bool ShopItemIsUnlocked(int venueID, std::string_view itemKey, int furthestLevel) const;
    bool FurnishingIsUnlocked(int venueID, std::string_view itemKey, int furthestLevel) const;
    bool IsNewShopItem(int venueID, std::string_view itemKey) const;
    bool IsNewFurnishing(int venueID, std::string_view itemKey) const;
    void SetSeenShopItem(int venueID, std::string_view itemKey);
    void SetSeenFurnishing(int venueID, std::string_view itemKey);
    /// The sum of the levels of those that are unlocked.
    int GetTotalShopItemLevels(int venueID, int furthestLevel) const;
    int GetTotalFurnishingLevels(int venueID, int furthestLevel) const;

    // Attributes: the value that the group of a type has at the current level of the item with the key.
    /// Null when the venue has no item of the type.
    const ShopItemAttributeGroup* GetShopAttributeGroup(int venueID, ShopItemType type) const;
    const FurnishingAttributeGroup* GetFurnishingAttributeGroup(int venueID, FurnishingType type) const;
    int GetShopItemIntValueForKeys(int venueID, std::string_view levelSaveKey, ShopItemType groupType,
                                   ShopItemAttributeType attributeType) const;
    float GetShopItemFloatValueForKeys(int venueID, std::string_view levelSaveKey, ShopItemType groupType,
                                       ShopItemAttributeType attributeType) const;
    int GetFurnishingIntValueForKeys(int venueID, std::string_view levelSaveKey, FurnishingType groupType,
                                     FurnishingAttributeType attributeType) const;
    float GetFurnishingFloatValueForKeys(int venueID, std::string_view levelSaveKey, FurnishingType groupType,
                                         FurnishingAttributeType attributeType) const;

    // Workers, by their save keys.
    Keys SelectedWorkers(int venueID) const;
    void SetSelectedWorkers(int venueID, Keys chosenWorkers);
    bool HasSelectedWorkers(int venueID) const { return !SelectedWorkers(venueID).empty(); }
    Keys LastWorkersUsed(int venueID) const;
    void SetLastWorkersUsed(int venueID, Keys workersUsed);

    int AppetizersForVenue(int venueID) const;
    void EarnAppetizersForVenue(int venueID, int appetizerCount);
    void UseAppetizersForVenue(int venueID, int appetizerCount);

    // The values before a change, from which the screens animate it.
    bool HasVenueInfoSnapshot() const { return GetVenueInfoSnapshot().has_value(); }
    std::optional<FW2SnapshotVenueInfo> GetVenueInfoSnapshot() const;
    void TakeVenueInfoSnapshot(int venueID);
    void ClearVenueInfoSnapshot();
    bool HasVenueMapInfoSnapshot() const { return GetVenueMapInfoSnapshot().has_value(); }
    std::optional<FW2SnapshotVenueMapInfo> GetVenueMapInfoSnapshot() const;
    void TakeVenueMapInfoSnapshot(int venueID, const Keys& furnishingKeys);
    void ClearVenueMapInfoSnapshot();

    // Venue experience.
    /// Its figures are running totals.
    LevelExpInfo VenueLevelInfo(int venueID) const;
    /// Grants the reward of every venue level reached.
    void EarnVenueExperience(int venueID, int amount, bool animateInstantly);
    ResourceValues RewardForLevelUp(int venueID, int newLevel) const;
    PatronRarity GetPatronRarityOnSpawn(int venueID, int venueLevel) const;

    // Levels.
    /// How many normal levels in a row, from the first, have a star.
    int FurthestLevelCompleted(int venueID) const;
    int GetLevelStars(int venueID, int levelIndex) const;
    void SetLevelStars(int venueID, int levelIndex, int starCount);
    int GetTotalLevelStars(int venueID) const;
    /// Here challenges count from 0.
    bool ChallengeIsCompleted(int venueID, int challenge) const;
    void SetChallengeCompleted(int venueID, int challenge);
    int GetTotalChallengesCompleted(int venueID) const;
    /// Whether the reward of a level or challenge has been given.
    bool HasAwardedLevel(int venueID, int levelIndex) const;
    void AwardLevel(int venueID, int levelIndex);
    /// -1 before the first.
    int GetHighestLevelPlayed(int venueID) const;
    void SetHighestLevelPlayed(int venueID, int levelIndex);
    bool ClassicModeUnlockedForVenue(int venueID) const {
        return FurthestLevelCompleted(venueID) == Constants::LEVEL_COUNT_PER_VENUE;
    }
    bool EndlessModeUnlockedForVenue(int venueID) const { return ClassicModeUnlockedForVenue(venueID); }
    double ClassicHighScore(int venueID) const;
    void SetClassicHighScore(int venueID, double value);
    double EndlessHighScore(int venueID) const;
    void SetEndlessHighScore(int venueID, double value);
    /// Nothing while the level still has stars to win.
    int GetManaCostForLevel(int venueID, int levelIndex) const;
    LevelConditions GetLevelConditionsForLevel(int venueID, int levelIndex) const;

    // Milestones, each reported to analytics once.
    bool ShouldReportAnalytics(int venueID, Constants::AnalyticsTrackerIndex tracker) const;
    void SetAnalyticsReported(int venueID, Constants::AnalyticsTrackerIndex tracker);
    void ReportAnalyticsLevels(int venueID);
    void ReportAnalyticsChallenges(int venueID);
    void ReportAnalyticsStars(int venueID);
    void ReportAnalyticsTotal(int venueID);

    // Collectors, on the trusted clock. Dates are local.
    struct CollectorInfo {
        FurnishingType furnishing;
        std::string_view saveKey;
    };
    static CollectorInfo GetCollectorInfoForCollectorType(CollectorType type);
    bool CollectorCanProduce(int venueID, CollectorType type) const;
    /// What the collector holds now.
    int EarnedSinceLastCollected(int venueID, CollectorType type) const;
    /// Credits what it holds, if anything, and saves. Coins fly from `mapPosition`.
    int ClaimCollectedSinceLastCollect(int venueID, CollectorType type, Vec2 mapPosition = {0, 0});
    /// Credits an amount, empties the collector and saves. Appetizers for which there is no room are lost.
    void EarnCollectorAmount(int venueID, CollectorType type, int amount);
    /// Replaces any running boost, and saves.
    void BoostCollectorType(int venueID, CollectorType type, Constants::BoostType boostType);
    bool CollectorIsBoosted(int venueID, CollectorType type) const;
    TimeSpan TimeSinceLastBoost(int venueID, CollectorType type) const;
    /// Negative once the last boost has run out.
    TimeSpan BoostTimeLeft(int venueID, CollectorType type) const;
    Constants::BoostType GetLastBoostTypeForCollector(int venueID, CollectorType type) const;
    DateTime GetLastCollectDateForCollector(int venueID, CollectorType type) const;
    DateTime GetLastBoostDateForCollector(int venueID, CollectorType type) const;
    DateTime SetLastCollectDateForCollector(int venueID, CollectorType type, DateTime dateTime);
    DateTime SetLastBoostDateForCollector(int venueID, CollectorType type, DateTime dateTime,
                                          Constants::BoostType boostType);
    DateTime ProjectedFirstValueTime(int venueID, CollectorType type, int minimumValue) const;
    DateTime ProjectedFullTime(int venueID, CollectorType type) const;

private:
    const VenueData& Content(int venueID) const { return Expect(VenueDataForIndex(venueID), "venue"); }
    static FW2VenueSaveData& Progress(int venueID);
    Collector CollectorOf(int venueID, CollectorType type) const;
    int RoomForAppetizers(int venueID) const;
    /// Marks a milestone that has been reached; true when it is news.
    bool ReachMilestone(int venueID, Constants::AnalyticsTrackerIndex tracker, bool reached);
};

}  // namespace Fizzwick2
