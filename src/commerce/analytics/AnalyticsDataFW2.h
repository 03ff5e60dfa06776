#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "commerce/analytics/AnalyticsData.h"
#include "commerce/analytics/AnalyticsTypes.h"
#include "gamedata/chests/ChestTypes.h"
#include "gamedata/patrons/PatronTypes.h"
#include "gamedata/venues/VenueTypes.h"
#include "platform/AnalyticsSink.h"

namespace Fizzwick2 {

/// Builds a record in the game's analytics vocabulary.
class AnalyticsDataFW2 : public AnalyticsData {
public:
    struct Amount {
        std::string_view currency;
        int count = 0;
    };

    /// The id is `parts` joined by colons.
    AnalyticsDataFW2& Design(std::initializer_list<std::string_view> parts, int value = AnalyticsDesignData::NoValue);
    AnalyticsDataFW2& DesignIf(bool condition, std::initializer_list<std::string_view> parts,
                               int value = AnalyticsDesignData::NoValue);
    AnalyticsDataFW2& AdWatchedIf(bool condition, std::optional<RewardedAdPlacement> placement);
    AnalyticsDataFW2& Progression(Platform::ProgressionStatus status, std::string venue, std::string step,
                                  std::optional<int> score = std::nullopt);
    /// Amounts that are not above zero are left out.
    AnalyticsDataFW2& Source(std::initializer_list<Amount> amounts, std::string_view itemType, std::string_view itemId);
    AnalyticsDataFW2& Sink(std::initializer_list<Amount> amounts, std::string_view itemType, std::string_view itemId);

private:
    AnalyticsDataFW2& Flow(Platform::ResourceFlow flow, std::initializer_list<Amount> amounts,
                           std::string_view itemType, std::string_view itemId);
};

/// The parts of analytics ids. Indices are shown one higher, levels as they are, and an unknown value has no name.
namespace AnalyticsIds {

std::string GetVenueNumber(int venueNumber);
std::string GetLevelNumber(int levelNumber);
std::string GetChallengeNumber(int challengeNumber);
std::string GetQuestNumber(int questNumber);
std::string GetShopItemNumber(int shopItemNumber);
std::string GetFurnishingNumber(int furnishingNumber);
std::string GetUpgradeNumber(int upgradeNumber);
std::string GetPPLevelNumber(int ppLevelNumber);
std::string GetXPLevelNumber(int xpLevelNumber);
/// "tutorial.1.2" gives "Tutorial01_02"; a missing piece is left empty.
std::string GetTutorialNumber(std::string_view tutorialID);
/// The id has the second and the third piece that GetTutorialNumber needs.
bool IsTutorialID(std::string_view tutorialID);

/// "Venue01_" and the tag.
std::string GetVenueTag(int venueNumber, std::string_view tag);
std::string GetVenueNumberGameType(int venueNumber, int levelNumber);
std::string GetVenueNumberRewardType(int venueNumber, RewardType type);
std::string GetVenueNumberUpgradeType(int venueNumber, UpgradeType type);
std::string GetVenueNumberBonusType(int venueNumber, BonusType type);
std::string GetVenueNumberCollectorBoostType(int venueNumber, CollectorType type);

std::optional<RewardedAdPlacement> BoostPlacement(CollectorType type);
std::string_view GetRewardedAdPlacement(std::optional<RewardedAdPlacement> placement);
std::string_view GetFailureReason(FailureReason reason);
std::string_view GetPatronRarityUpgrade(PatronRarity rarity);
std::string_view GetPartyType(PatronPartyType type);
std::string_view GetWeeklyChestName(ChestType type);
std::string_view GetManaPackName(ManaRefillType type);
std::string_view GetModeName(ModeName mode);
std::string_view GetAchievementTier(AchievementTier tier);

}  // namespace AnalyticsIds

}  // namespace Fizzwick2
