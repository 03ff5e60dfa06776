/*
 * Builds a level's rules by instantiating prefabs under the column and modifier roots.
 * AddConditions picks one of two layouts: a level with an order list gets goals, limit and rewards
 * in three columns, while one without gets emblems beside either a time limit or its fail rules.
 * AddGoal and AddModifier return the new item, so that callers can attach tooltip rows or change
 * how it takes presses.
 */
#include "screens/level/details/LevelRulesPanel.h"

#include <array>

#include "engine/core/Format.h"
#include "gamedata/catalogue/GameDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "screens/level/Catalogue.h"
#include "ui/localization/Translate.h"
#include "ui/tooltips/TooltipRows.h"

namespace Fizzwick2 {

namespace {

constexpr int GoalColumn = 0;
constexpr int LimitColumn = 1;
constexpr int RewardColumn = 2;

const IconSprite& Icon(IconType type) {
    return GameDataController::Get().IconSpriteForIcon(type);
}

// An endless level gets an empty heading, and whatever is neither endless nor timed counts as
// limited by patrons.
std::string GetLimitText(LevelLimitType limit) {
    if (limit == LevelLimitType::Endless) return {};
    return Translate(limit == LevelLimitType::Time ? "label.timelimit" : "term.patron.plural");
}

/// A limit's number as its table's pattern ("{0}s") writes it, with the unit as the current language writes it.
std::string LimitNumber(std::string_view pattern, float value) {
    constexpr std::string_view Number = "{0}";
    // For "{0}s" the number is formatted alone and "s" goes to WithUnit as the unit. A pattern
    // that begins with anything else is formatted whole.
    if (!pattern.starts_with(Number)) return Format(pattern, value);
    return WithUnit(Format(Number, value), pattern.substr(Number.size()));
}

std::string Multiple(std::size_t count) {
    // A single one needs no number: 1 gives an empty text, which the item hides, and 3 gives "x3".
    return count > 1 ? Format("x{0}", count) : "";
}

}  // namespace

REGISTER_COMPONENT(LevelRulesPanel);

void LevelRulesPanel::AddConditions(int venueID, const LevelConditions& conditions) {
    const auto& terms = GameDataController::Get().LevelList().ReferenceForLevelType(conditions.levelType).typeStrings;
    const std::string& objective = Translate(terms.subObjectiveKey);
    const std::string& option = Translate(terms.detailsSubOptionKey);

    if (conditions.orderList) {
        SetWidths(_tripleWidths, {objective, GetLimitText(conditions.limit), option});
        if (conditions.goalType != LevelGoalType::None) AddMainGoal(conditions);
        for (const LevelFailType type : conditions.failTypes) {
            const auto& fail = ConditionList().ReferenceForFailType(type);
            AddGoal(GoalColumn, fail.iconSprite, {}, fail.TooltipText());
        }
        AddLimit(venueID, conditions.limit, conditions.limitValue);
        AddRewards(conditions.orderList->levelReward);
        // Rewards stay listed after they have been awarded, and this marker tells the two cases
        // apart.
        _claimedMarker->SetActive(VenueDataController::Get().HasAwardedLevel(venueID, conditions.levelIndex));
        return;
    }

    SetWidths(_doubleWidths, {objective, option});
    AddEmblems(conditions);
    if (conditions.levelType == LevelType::Classic)
        return AddLimit(venueID, LevelLimitType::Time, conditions.limitValue);
    // The whole column answers a press with one explanation.
    _goalGroups[LimitColumn]->shouldShowTooltip = true;
    for (const LevelFailType type : conditions.failTypes) {
        // These icons must let presses through, or pressing one would not open the explanation of
        // the column beneath.
        AddGoal(LimitColumn, ConditionList().ReferenceForFailType(type).iconSprite)
            ->GetComponent<Image>()
            ->SetBlocksPointers(false);
    }
}

// Each width shows one column, so two widths leave the rewards column untouched. There must be at
// least as many headings and groups as widths, since at() throws otherwise.
void LevelRulesPanel::SetWidths(const std::vector<float>& widths, const std::vector<std::string>& headings) {
    for (std::size_t i = 0; i < widths.size(); ++i) _goalGroups.at(i)->Show(headings.at(i), widths[i]);
}

void LevelRulesPanel::AddMainGoal(const LevelConditions& conditions) {
    const auto& goal = ConditionList().ReferenceForGoalType(conditions.goalType);
    const std::vector<int>& targets = conditions.goalTargets;
    // The item itself shows the target for one star, so goalTargets must not be empty.
    const auto item = AddGoal(GoalColumn, goal.iconSprite, std::to_string(targets.front()), goal.TooltipText());
    // Rows run from the most stars down: targets of 100, 200 and 300 give 3 stars with 300, 2 with
    // 200 and 1 with 100. A challenge lists only its first target.
    for (int stars = conditions.levelType == LevelType::Challenge ? 1 : std::ssize(targets); stars > 0; --stars) {
        const auto row = Instantiate<TooltipBubbleItemStars>(_starsRowTemplate);
        row->SetContent(stars, std::to_string(targets[stars - 1]));
        item->AddTooltipObjects({row->Owner()});
    }
}

void LevelRulesPanel::AddEmblems(const LevelConditions& conditions) {
    for (const auto& [icon, text] : EmblemGoalsOf(conditions)) AddGoal(GoalColumn, icon, {}, text);
}

void LevelRulesPanel::AddLimit(int venueID, LevelLimitType limit, float value) {
    const bool isTimed = limit == LevelLimitType::Time;
    // Furnishings can extend a limit: lighting adds time and the footpath adds patrons. An endless
    // limit skips the lookup.
    const int bonus = limit == LevelLimitType::Endless
                          ? 0
                          : VenueDataController::Get().GetFurnishingIntValueForKeys(
                                venueID, isTimed ? "lighting" : "footpath", FurnishingType::VenueUpgrades,
                                isTimed ? FurnishingAttributeType::BonusTime : FurnishingAttributeType::BonusPatrons);
    const auto& reference = ConditionList().ReferenceForLimitType(limit);
    const auto item = Instantiate<GlowDetailItem>(_glowTemplate, _goalGroups[LimitColumn]->groupRoot);
    // A limit of 90 with a bonus of 15 reads 105 and glows, while the tooltip splits it into rows
    // of 90 and 15. Without a bonus there is one row and no glow.
    item->SetDetail(reference.iconSprite, LimitNumber(reference.label, value + static_cast<float>(bonus)),
                    Translate(isTimed ? "tooltip.limit.time" : "tooltip.limit.patrons"));
    item->SetGlow(bonus > 0);
    item->AddTooltipObjects({ValueRow(reference.iconSprite, static_cast<int>(value))});
    if (bonus > 0) item->AddTooltipObjects({ValueRow(reference.extensionIconSprite, bonus)});
}

void LevelRulesPanel::AddRewards(const LevelReward& level) {
    using enum IconType;
    const ResourceReward& reward = level.reward;
    // Icons are added in the order listed here, and amounts of zero or less are left out.
    for (const auto& [icon, amount] : {std::pair{Currency_Gold, reward.Coins()},
                                       {Experience_XP, reward.ExperiencePoints()},
                                       {Experience_PP, reward.PatronPoints()},
                                       {Currency_Premium, reward.Premium()},
                                       {Currency_Mana, reward.Mana()},
                                       {Item_PatronTokens, level.patronTokens}}) {
        if (amount > 0) AddGoal(RewardColumn, Icon(icon), std::to_string(amount));
    }
    for (const ChestRewardItem& chests : level.chestReward.Chests()) {
        AddGoal(RewardColumn, GameDataController::Get().IconSpriteForChestType(chests.ChestType()),
                Multiple(chests.ChestCount()));
    }
    if (level.HasAwarded()) AddGoal(RewardColumn, Icon(Item_NewPatron), Multiple(level.patronsAwarded.size()));
}

void LevelRulesPanel::AddModifiers(const LevelConditions& conditions) {
    using enum IconType;
    // Patience and the recommended level both come from the order list, so a level without one
    // gets no modifiers.
    if (!conditions.orderList) return;
    // The sign picks the icons and the wording, and the row shows the size alone: -5 gives the
    // negative icons and a 5.
    if (const int patience = conditions.orderList->patienceModifier; patience != 0) {
        const bool isMore = patience > 0;
        AddModifier(isMore ? Details_Positive : Details_Negative,
                    Translate(isMore ? "tooltip.modifier.patience.more" : "tooltip.modifier.patience.less"))
            ->AddTooltipObjects(
                {ValueRow(Icon(isMore ? Details_Positive_Time : Details_Negative_Time), std::abs(patience))});
    }

    constexpr std::array Difficulties{Details_Difficulty1, Details_Difficulty2, Details_Difficulty3,
                                      Details_Difficulty4};
    const int level = conditions.orderList->recommendedLevel;
    // A challenge takes the last icon whatever its recommended level. Otherwise levels 1 to 4 map
    // to indices 0 to 3, so 2 gives Details_Difficulty2, and a level outside that range adds
    // nothing.
    if (conditions.levelType == LevelType::Challenge) {
        AddModifier(Difficulties.back(), Translate("tooltip.recommendation.upgradelevel.challenge"));
    } else if (level >= 1 && level <= std::ssize(Difficulties)) {
        AddModifier(Difficulties[level - 1], Translate(Format("tooltip.recommendation.upgradelevel.level.{0}", level)));
    }
}

Ref<LevelDetailItem> LevelRulesPanel::AddGoal(int column, const IconSprite& icon, std::string text,
                                              std::string tooltip) {
    const auto item = Instantiate<LevelDetailItem>(_itemTemplate, _goalGroups[column]->groupRoot);
    item->SetDetail(icon, std::move(text), std::move(tooltip));
    return item;
}

Ref<LevelDetailItem> LevelRulesPanel::AddModifier(IconType icon, std::string tooltip) {
    const auto item = Instantiate<LevelDetailItem>(_modifierTemplate, _modifierRoot);
    item->SetDetail(Icon(icon), {}, std::move(tooltip));
    return item;
}

// The row is created without a parent and returned for the caller to hand to a tooltip.
Ref<GameObject> LevelRulesPanel::ValueRow(const IconSprite& icon, int value) const {
    const auto row = Instantiate<TooltipBubbleStretchValue>(_valueRowTemplate);
    row->SetContent(icon, std::to_string(value));
    return row->Owner();
}

}  // namespace Fizzwick2
