/*
 * Builds a level's figures in layers: the limit from its conditions, then furnishings, then
 * workers. The order matters, because furnishings overwrite the combo figures and workers add to
 * them. The patron count of a timed level with an order list comes last, as it depends on the
 * finished time limit.
 */
#include "level/session/LevelRules.h"

#include "gamedata/Constants.h"
#include "gamedata/levels/OrderList.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"

namespace Fizzwick2 {
namespace {

void AddFurnishings(LevelRules& rules, int venue, LevelLimitType limit) {
    using enum FurnishingAttributeType;
    const auto& venues = VenueDataController::Get();
    const auto whole = [&](const char* key, FurnishingAttributeType attribute) {
        return venues.GetFurnishingIntValueForKeys(venue, key, FurnishingType::VenueUpgrades, attribute);
    };
    if (limit == LevelLimitType::Patrons) rules.spawnLimit += whole("footpath", BonusPatrons);
    if (limit == LevelLimitType::Time) rules.timeLimit += whole("lighting", BonusTime);
    // The combo figures are replaced, not raised, so the defaults in ComboRules hold only where no
    // furnishings are applied.
    rules.combo.max = whole("roof", MaxCombo);
    rules.combo.increment = whole("signage", ComboIncrement);
    rules.combo.timeLimit =
        venues.GetFurnishingFloatValueForKeys(venue, "countertop", FurnishingType::VenueUpgrades, ComboTime);
    // The bonus is in whole percent: 15 becomes a share of 0.15.
    rules.decorationGratuity = whole("decoration", GratuityBonus) * 0.01f;
    rules.patienceBonus += whole("furniture", PatienceBonus);
}

void AddWorkers(LevelRules& rules, LevelLimitType limit) {
    const auto& workers = WorkerDataController::Get();
    if (limit == LevelLimitType::Time && workers.AbilityIsActive(WorkerAbility::TimeMastery)) {
        rules.timeLimit += Constants::TIME_MASTERY_BONUS;
    }
    if (workers.AbilityIsActive(WorkerAbility::ComboPlus)) rules.combo.increment += Constants::COMBO_PLUS_BONUS;
    rules.patienceBonus += workers.GetAbilityValue(WorkerAbility::PatienceMastery);
}

}  // namespace

LevelRules LevelRules::For(int venue, const LevelConditions& conditions) {
    LevelRules rules;
    // A fractional limit is rounded up, so 12.5 allows 13 patrons.
    if (conditions.limit == LevelLimitType::Patrons) rules.spawnLimit = CeilToInt(conditions.limitValue);
    if (conditions.limit == LevelLimitType::Time) rules.timeLimit = conditions.limitValue;

    if (VenueEnum{venue} == VenueEnum::PotionShop) AddFurnishings(rules, venue, conditions.limit);
    AddWorkers(rules, conditions.limit);

    if (conditions.limit == LevelLimitType::Time && conditions.orderList) {
        // An entrance exactly at the limit still counts. If bonuses raise 60 seconds to 70, a set
        // that enters at 65 is included.
        const auto comesInTime = [&](const OrderSet& set) { return set.entranceTime <= rules.timeLimit; };
        rules.spawnLimit = static_cast<int>(std::ranges::count_if(conditions.orderList->orderSets, comesInTime));
    }
    return rules;
}

}  // namespace Fizzwick2
