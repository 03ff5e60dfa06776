/*
 * Answers lookups about a level and its venue from the game data and the player's progress: texts
 * with their numbers filled in, emblem goals, worker slots, and where an upgrade is waiting. The
 * functions keep no state of their own.
 */
#include "screens/level/Catalogue.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "gamedata/venues/VenueDataController.h"
#include "persistence/PlayerDataController.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

// The member pointer picks which of the level type's strings to translate, so one function serves
// the title, the goal line and others.
std::string LevelText(const LevelConditions& conditions, std::string LevelTypeStrings::*term) {
    return Format(Translate(LookOf(conditions.levelType).typeStrings.*term), conditions.levelNumberVisible);
}

std::vector<EmblemGoal> EmblemGoalsOf(const LevelConditions& conditions) {
    std::vector<EmblemGoal> goals;
    for (std::size_t i = 0; i < conditions.emblemGoals.size(); ++i) {
        const auto& emblem = ConditionList().ReferenceForEmblemType(conditions.emblemGoals[i]);
        // Goals and targets are matched by index. A goal without a target makes at() throw.
        goals.push_back({emblem.iconSprite, Format(emblem.TooltipText(), conditions.emblemTargets.at(i))});
    }
    return goals;
}

int WorkerSlotsOf(int venue) {
    return VenueDataController::Get().GetFurnishingIntValueForKeys(venue, "mana", FurnishingType::Mana,
                                                                   FurnishingAttributeType::MaxWorkers);
}

UpgradesToShow FindUpgrade(int venue, Budget budget) {
    const auto& venues = VenueDataController::Get();
    const VenueData& data = Expect(venues.VenueDataForIndex(venue), "venue");
    const int furthest = venues.FurthestLevelCompleted(venue);
    // Takes the item's current level: with a maxLevel of 3, level 2 can still go up and level 3
    // cannot. The player's funds are looked at only for Budget::Affordable.
    const auto canUpgrade = [&](const BaseShopData& item, int level) {
        if (!item.MeetsLevelRequirement(furthest) || level >= item.maxLevel) return false;
        return budget == Budget::Any || PlayerDataController::Get().CanAfford(item.UpgradeCostToLevelUp(level));
    };
    // Shop items are searched first and the first hit returns, which is what gives them precedence
    // over furnishings.
    for (const ShopItemData& item : data.shopItems.Items()) {
        if (canUpgrade(item, venues.GetShopItemLevel(venue, item.itemKey))) return UpgradesToShow::ShopItems;
    }
    for (const FurnishingData& item : data.furnishings.Items()) {
        if (canUpgrade(item, venues.GetFurnishingLevel(venue, item.itemKey))) return UpgradesToShow::Furnishings;
    }
    return UpgradesToShow::None;
}

}  // namespace Fizzwick2
