/*
 * Builds analytics records by chained calls and makes the texts that go into their ids. The
 * builder methods append to vectors inherited from AnalyticsData and return the same object;
 * Source and Sink meet in Flow, and AdWatchedIf passes through DesignIf to Design. The functions
 * in AnalyticsIds keep no state: numbers share one padded format, and venue tags build on the
 * venue number. Names found through NameOf depend on position, so each list must follow the order
 * of its enumeration.
 */
#include "commerce/analytics/AnalyticsDataFW2.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "online/PlainText.h"

namespace Fizzwick2 {

AnalyticsDataFW2& AnalyticsDataFW2::Design(std::initializer_list<std::string_view> parts, int value) {
    // The texts are copied into the joined id here, so the views need only last through the call.
    // An empty part keeps its colon: {"RewardedAd", "", "Watch"} becomes "RewardedAd::Watch".
    analyticsDesignDataEvents.push_back({fmt::to_string(fmt::join(parts, ":")), value});
    return *this;
}

AnalyticsDataFW2& AnalyticsDataFW2::DesignIf(bool condition, std::initializer_list<std::string_view> parts, int value) {
    return condition ? Design(parts, value) : *this;
}

AnalyticsDataFW2& AnalyticsDataFW2::AdWatchedIf(bool condition, std::optional<RewardedAdPlacement> placement) {
    return DesignIf(condition, {"RewardedAd", AnalyticsIds::GetRewardedAdPlacement(placement), "Watch"});
}

AnalyticsDataFW2& AnalyticsDataFW2::Progression(Platform::ProgressionStatus status, std::string venue, std::string step,
                                                std::optional<int> score) {
    // The score travels as text in the third parameter, where an empty text means none; a score of
    // 0 becomes "0" and so still counts as given.
    analyticsPlayerProgressionDataEvents.push_back(
        {static_cast<int>(status), std::move(venue), std::move(step), score ? std::to_string(*score) : ""});
    return *this;
}

AnalyticsDataFW2& AnalyticsDataFW2::Source(std::initializer_list<Amount> amounts, std::string_view itemType,
                                           std::string_view itemId) {
    return Flow(Platform::ResourceFlow::Source, amounts, itemType, itemId);
}

AnalyticsDataFW2& AnalyticsDataFW2::Sink(std::initializer_list<Amount> amounts, std::string_view itemType,
                                         std::string_view itemId) {
    return Flow(Platform::ResourceFlow::Sink, amounts, itemType, itemId);
}

AnalyticsDataFW2& AnalyticsDataFW2::Flow(Platform::ResourceFlow flow, std::initializer_list<Amount> amounts,
                                         std::string_view itemType, std::string_view itemId) {
    // Each amount that is kept becomes its own event: {{"Coins", 50}, {"Gems", 0}} gives a single
    // event of 50 Coins. The count becomes a float, which holds whole numbers exactly up to
    // 16,777,216.
    for (const auto& [currency, count] : amounts) {
        if (count <= 0) continue;
        analyticsResourceFlowDataEvents.push_back({static_cast<int>(flow), std::string(currency),
                                                   static_cast<float>(count), std::string(itemType),
                                                   std::string(itemId)});
    }
    return *this;
}

namespace AnalyticsIds {
namespace {

// Both bounds are inclusive: level numbers up to 19 are beginner, 20 to 30 intermediate and 31
// onwards advanced.
constexpr int LastBeginnerLevel = 19;
constexpr int LastIntermediateLevel = 30;

std::string Numbered(std::string_view name, int number) {
    // Two digits are a minimum, not a limit: 7 gives "07" and 123 stays "123".
    return fmt::format("{}{:02}", name, number);
}

/// The pieces of a tutorial id, at least as many as it takes to number it: the second and the third.
std::vector<std::string> TutorialPieces(std::string_view tutorialID) {
    constexpr std::size_t NumberedPieces = 3;
    auto pieces = Quillbyte::PlainText::Split(tutorialID, '.');
    // Pads with empty texts so that pieces[1] and pieces[2] can be read for any id; "tutorial.1"
    // gets an empty third piece. Taking the maximum keeps a longer id from being cut.
    pieces.resize(std::max(pieces.size(), NumberedPieces));
    return pieces;
}

/// The name of a value of an enumeration that counts from 0.
template <class Enum>
std::string_view NameOf(Enum value, std::initializer_list<std::string_view> names) {
    // A negative value turns into a huge index here and fails the bound below, like one past the
    // end. The returned view outlives the list because the names passed in are string literals.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names.begin()[index] : "";
}

}  // namespace

std::string GetVenueNumber(int venueNumber) {
    return Numbered("Venue", venueNumber + 1);
}

std::string GetLevelNumber(int levelNumber) {
    return Numbered("Level", levelNumber + 1);
}

std::string GetChallengeNumber(int challengeNumber) {
    return Numbered("Challenge", challengeNumber + 1);
}

std::string GetQuestNumber(int questNumber) {
    return Numbered("Quest", questNumber + 1);
}

std::string GetShopItemNumber(int shopItemNumber) {
    return Numbered("ShopItem", shopItemNumber + 1);
}

std::string GetFurnishingNumber(int furnishingNumber) {
    return Numbered("Furnishing", furnishingNumber + 1);
}

// The number is used as given, unlike the indices above: GetUpgradeNumber(3) is "Upgrade03", while
// GetQuestNumber(3) is "Quest04".
std::string GetUpgradeNumber(int upgradeNumber) {
    return Numbered("Upgrade", upgradeNumber);
}

std::string GetPPLevelNumber(int ppLevelNumber) {
    return Numbered("PPLevel", ppLevelNumber);
}

std::string GetXPLevelNumber(int xpLevelNumber) {
    return Numbered("XPLevel", xpLevelNumber);
}

// The first piece is not looked at, so any text before the first dot passes, and pieces after the
// third are ignored.
bool IsTutorialID(std::string_view tutorialID) {
    const auto pieces = TutorialPieces(tutorialID);
    return !pieces[1].empty() && !pieces[2].empty();
}

std::string GetTutorialNumber(std::string_view tutorialID) {
    using namespace Quillbyte::PlainText;
    const auto pieces = TutorialPieces(tutorialID);
    const auto shown = [](const std::string& piece) {
        // Pieces that are not numbers are kept in capitals: "tutorial.2.intro" gives
        // "Tutorial02_INTRO".
        const auto number = ParseInt(piece);
        return number ? Numbered("", *number) : ToUpper(piece);
    };
    return fmt::format("Tutorial{}_{}", shown(pieces[1]), shown(pieces[2]));
}

std::string GetVenueTag(int venueNumber, std::string_view tag) {
    return fmt::format("{}_{}", GetVenueNumber(venueNumber), tag);
}

std::string GetVenueNumberGameType(int venueNumber, int levelNumber) {
    if (levelNumber <= LastBeginnerLevel) return GetVenueTag(venueNumber, "BeginnerLevel");
    return GetVenueTag(venueNumber, levelNumber <= LastIntermediateLevel ? "IntermediateLevel" : "AdvancedLevel");
}

std::string GetVenueNumberRewardType(int venueNumber, RewardType type) {
    return GetVenueTag(venueNumber, NameOf(type, {"QuestReward", "PPLevelUpReward", "LevelCompletionReward",
                                                  "ChallengeCompletionReward", "UpgradeReward"}));
}

std::string GetVenueNumberUpgradeType(int venueNumber, UpgradeType type) {
    return GetVenueTag(venueNumber, NameOf(type, {"ShopItemUpgrade", "FurnishingUpgrade"}));
}

std::string GetVenueNumberBonusType(int venueNumber, BonusType type) {
    return GetVenueTag(venueNumber, NameOf(type, {"CoinDoubler", "RewardedAdDoubler"}));
}

std::string GetVenueNumberCollectorBoostType(int venueNumber, CollectorType type) {
    return GetVenueTag(venueNumber, GetRewardedAdPlacement(BoostPlacement(type)));
}

// Collectors other than these two have no boost placement; GetRewardedAdPlacement turns that into
// an empty name, so GetVenueNumberCollectorBoostType ends with a bare "Venue01_" for venue 0.
std::optional<RewardedAdPlacement> BoostPlacement(CollectorType type) {
    if (type == CollectorType::Coins) return RewardedAdPlacement::CoinCollectorBoost;
    if (type == CollectorType::Appetizers) return RewardedAdPlacement::AppetizerCollectorBoost;
    return std::nullopt;
}

std::string_view GetRewardedAdPlacement(std::optional<RewardedAdPlacement> placement) {
    if (!placement) return "";
    return NameOf(*placement, {"PotluckParty", "DoubleLoginReward", "DoubleEarnings", "CoinCollectorBoost",
                               "AppetizerCollectorBoost", "RefillMana"});
}

std::string_view GetFailureReason(FailureReason reason) {
    return NameOf(reason, {"Failure_Goal", "Failure_FailCondition", "Failure_Restart"});
}

std::string_view GetPatronRarityUpgrade(PatronRarity rarity) {
    // Matched by enumerator rather than through NameOf, so the result does not depend on how
    // PatronRarity is numbered. The return below the switch serves values that match no case.
    switch (rarity) {
        case PatronRarity::Common: return "CommonPatronUpgrade";
        case PatronRarity::Rare: return "RarePatronUpgrade";
        case PatronRarity::Epic: return "EpicPatronUpgrade";
        case PatronRarity::Legendary: return "LegendaryPatronUpgrade";
    }
    return "";
}

std::string_view GetPartyType(PatronPartyType type) {
    return NameOf(type, {"", "PotluckParty", "ShindigParty", "BanquetParty", "GalaParty"});
}

std::string_view GetWeeklyChestName(ChestType type) {
    // The two empty texts hold the positions of values 0 and 1; without them the bronze chest's
    // name would move from value 2 to value 0.
    return NameOf(type, {"", "", "WeeklyBronzeChest", "WeeklySilverChest", "WeeklyGoldChest"});
}

std::string_view GetManaPackName(ManaRefillType type) {
    return NameOf(type, {"AdhocMana", "ManaRefill"});
}

std::string_view GetModeName(ModeName mode) {
    return NameOf(mode, {"ClassicMode", "EndlessMode"});
}

std::string_view GetAchievementTier(AchievementTier tier) {
    return NameOf(tier, {"Bronze", "Silver", "Gold"});
}

}  // namespace AnalyticsIds

}  // namespace Fizzwick2
