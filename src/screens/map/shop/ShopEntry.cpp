/*
 * Gives the shop one view of two kinds of purchase, furnishings and shop items. All lists a
 * venue's entries in display order, and the methods that differ by kind test `_furnishing`.
 * Levels, boosts and new marks are asked of the venue controller on each call rather than kept, so
 * an entry tells its new level straight after Upgrade. Upgrade pays, raises the level and saves
 * before it reports to analytics.
 */
#include "screens/map/shop/ShopEntry.h"

#include <algorithm>

#include "commerce/analytics/AnalyticsController.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "persistence/PlayerDataController.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

namespace {

VenueDataController& Venues() {
    return VenueDataController::Get();
}

const ShopReferenceList& References() {
    return GameDataController::Get().ShopList();
}

// Puts a 0 before the item's own figures, so that the index in `values` is the level itself:
// figures 5, 8 and 12 become 0, 5, 8 and 12, and level 2 reads 8. It serves both kinds of
// attribute, as it uses just the fields they share.
ShopAttribute Describe(const auto& attribute) {
    const ShopAttributeReference& reference = References().ReferenceForAttribute(attribute.type);
    ShopAttribute row{
        Translate(attribute.type), reference.SpriteVariant(attribute.thumbVariant), reference.suffix, {0}};
    row.values.insert(row.values.end(), attribute.value.begin(), attribute.value.end());
    return row;
}

}  // namespace

std::vector<ShopEntry> ShopEntry::All(const VenueData& venue, ShopPurchaseType type) {
    std::vector<ShopEntry> entries;
    if (type == ShopPurchaseType::Furnishing) {
        for (const auto* item : venue.FurnishingSortedByDisplayOrder()) entries.emplace_back(venue, *item);
    } else {
        for (const auto* item : venue.ShopItemsSortedByDisplayOrder()) entries.emplace_back(venue, *item);
    }
    return entries;
}

const BaseShopData& ShopEntry::Data() const {
    // An entry has to hold one of the two, since the shop item is taken for granted when there is
    // no furnishing.
    if (_furnishing) return *_furnishing;
    return *_shopItem;
}

CollectorType ShopEntry::Collector() const {
    // Shop items and furnishings that cannot be boosted end here, which also makes IsBoosted false
    // without a look at the time left.
    if (!_furnishing || !_furnishing->boostable) return CollectorType::None;
    return Constants::GetCollectorTypeForFurnishingType(_furnishing->itemType);
}

int ShopEntry::Level() const {
    return _furnishing ? Venues().GetFurnishingLevel(VenueID(), Data().itemKey)
                       : Venues().GetShopItemLevel(VenueID(), Data().itemKey);
}

bool ShopEntry::IsUnlocked() const {
    return Data().MeetsLevelRequirement(Venues().FurthestLevelCompleted(VenueID()));
}

bool ShopEntry::IsNew() const {
    return _furnishing ? Venues().IsNewFurnishing(VenueID(), Data().itemKey)
                       : Venues().IsNewShopItem(VenueID(), Data().itemKey);
}

bool ShopEntry::IsBoosted() const {
    // A boost with exactly 0 ticks left is over.
    return Collector() != CollectorType::None && Venues().BoostTimeLeft(VenueID(), Collector()).Ticks() > 0;
}

bool ShopEntry::CanBuy() const {
    // The order matters: the cost of a further level is asked for only when the item is not yet at
    // its maximum.
    return IsUnlocked() && !IsMaxed() && PlayerDataController::Get().CanAfford(Data().UpgradeCostToLevelUp(Level()));
}

Asset<Sprite> ShopEntry::Picture(int level) const {
    // Level 0 borrows the picture of level 1, and a level past the maximum that of the last: with
    // a maximum of 3, level 0 gives 1 and level 4 gives 3. The maximum has to be at least 1, as
    // std::clamp needs its bounds in order.
    return Data().GetIconForLevel(std::clamp(level, 1, Data().maxLevel));
}

Asset<Sprite> ShopEntry::Plate() const {
    return _furnishing ? References().furnishingPlates.at(_furnishing->itemType)
                       : References().shopItemPlates.at(_shopItem->itemType);
}

const ShopItemAssetReference& ShopEntry::Look() const {
    return References().AssetReferenceForState(IsBoosted() ? ItemBoostedState::Boosted : ItemBoostedState::Normal);
}

std::vector<ShopAttribute> ShopEntry::Attributes() const {
    std::vector<ShopAttribute> rows;
    if (_furnishing) {
        for (const FurnishingAttribute& attribute : _furnishing->attributes) {
            // emplace_back returns the row inside the list, so the flag lands on the stored row
            // and not on a copy. Rows of shop items are added without it, as they have no
            // collector to boost them.
            rows.emplace_back(Describe(attribute)).doublesWithBoost = attribute.toggleBoostSprite;
        }
    } else {
        for (const ShopItemAttribute& attribute : _shopItem->attributes) {
            // Internal attributes get no row, so the list can be shorter than the item's own.
            if (!attribute.IsInternal()) rows.push_back(Describe(attribute));
        }
    }
    return rows;
}

void ShopEntry::MarkSeen() const {
    _furnishing ? Venues().SetSeenFurnishing(VenueID(), Data().itemKey)
                : Venues().SetSeenShopItem(VenueID(), Data().itemKey);
}

// Nothing in here tests whether the item is unlocked, below its maximum or affordable, so the
// caller has to ask CanBuy first. `price` is what is spent and reported; it is not compared with
// the item's cost.
void ShopEntry::Upgrade(ResourceValues price) const {
    // Read before the level is raised, because the reward is looked up by the level being left: an
    // upgrade from 2 to 3 earns the points listed for 2.
    const int level = Level();
    const int patronPoints = Data().ExperienceRewardForLevel(level).PatronPoints();
    const SaveItemID id(VenueID(), Data().saveIndex);
    auto& player = PlayerDataController::Get();

    // Has to come before the changes below, so that it holds the venue as it was. An existing
    // snapshot is kept, so after several upgrades in a row it still shows the state before the
    // first.
    if (_furnishing && !Venues().HasVenueMapInfoSnapshot()) {
        Venues().TakeVenueMapInfoSnapshot(VenueID(), _venue->SnapshotFurnishingKeys());
    }
    player.Spend(price);
    Venues().EarnVenueExperience(VenueID(), patronPoints, false);
    _furnishing ? Venues().SetFurnishingLevel(id, level + 1) : Venues().SetShopItemLevel(id, level + 1);
    // One save after all three changes, so that the payment, the points and the level are stored
    // together.
    player.Save(SaveDataType::SoftData);

    // Both reports look up the levels again, so they have to follow the raise: after an upgrade
    // from 2 to 3, ReportUpgrade sends 3.
    ReportUpgrade(price, patronPoints);
    ReportMilestone();
}

void ShopEntry::ReportUpgrade(ResourceValues price, int patronPoints) const {
    const auto& analytics = AnalyticsController::Get();
    analytics.TriggerVenueRewardClaimed(VenueID(), RewardType::UpgradeReward, 0, 0, patronPoints, 0, 0, 0, 0);
    // The two reports take the same arguments, so a pointer to the member function picks one and
    // the call is written once.
    const auto report =
        _furnishing ? &AnalyticsController::TriggerFurnishingUpgraded : &AnalyticsController::TriggerShopItemUpgraded;
    (analytics.*report)(VenueID(), Data().saveIndex, Level(), price.Coins(), price.Premium(),
                        StatsDataController::Get().GetTimePlayedInSeconds());
}

void ShopEntry::ReportMilestone() const {
    using enum Constants::AnalyticsTrackerIndex;
    const auto tracker = _furnishing ? FurnishingsCompleted : ShopItemsCompleted;
    const int furthest = Venues().FurthestLevelCompleted(VenueID());
    // Reached when the venue's total for this kind equals the one in its data: 29 of 30 reports
    // nothing, 30 of 30 does.
    const bool reached = _furnishing
                             ? Venues().GetTotalFurnishingLevels(VenueID(), furthest) == _venue->TotalFurnishingLevels()
                             : Venues().GetTotalShopItemLevels(VenueID(), furthest) == _venue->TotalShopItemLevels();
    // Furnishings and shop items have a tracker each, marked below once its report is sent, so
    // finishing one kind does not use up the report of the other.
    if (!reached || !Venues().ShouldReportAnalytics(VenueID(), tracker)) return;

    const auto report = _furnishing ? &AnalyticsController::TriggerVenueFurnishingUpgradesCompleted
                                    : &AnalyticsController::TriggerVenueShopItemUpgradesCompleted;
    (AnalyticsController::Get().*report)(VenueID(), StatsDataController::Get().GetTimePlayedInSeconds());
    Venues().SetAnalyticsReported(VenueID(), tracker);
    Venues().ReportAnalyticsTotal(VenueID());
}

}  // namespace Fizzwick2
