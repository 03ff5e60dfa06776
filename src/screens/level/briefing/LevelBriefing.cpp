/*
 * Describes a level before it is played: the venue, the level's texts and a row for each goal or
 * rule. Describe rebuilds the rows on each call, and AddRow makes each one from a template under
 * _conditionRoot.
 */
#include "screens/level/briefing/LevelBriefing.h"

#include "engine/core/Format.h"
#include "framework/util/GameObjectExtensions.h"
#include "gamedata/venues/VenueData.h"
#include "screens/level/Catalogue.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PreGameItem);
REGISTER_COMPONENT(LevelBriefing);

void LevelBriefing::Describe(const VenueData& venue, const LevelConditions& conditions) {
    _titleText->SetTerm(venue.venueName);
    _levelText->SetText(LevelText(conditions, &LevelTypeStrings::levelKey));
    _goalText->SetText(LevelText(conditions, &LevelTypeStrings::subObjectiveKey));

    // Clears the rows of the previous level first, so describing another one does not add to them.
    DestroyAllChildrenImmediate(_conditionRoot);
    // Levels without stars list their emblem goals and stop here, so no goal type or fail rules
    // are shown.
    if (!HasStars(conditions.levelType)) {
        for (const auto& [icon, text] : EmblemGoalsOf(conditions)) AddRow(_goalTemplate, icon, text);
        return;
    }
    if (conditions.goalType != LevelGoalType::None) {
        const auto& goal = ConditionList().ReferenceForGoalType(conditions.goalType);
        // Uses the first target only, and at() throws if a level has a goal type but no targets.
        AddRow(_goalTemplate, goal.iconSprite, Format(goal.DisplayText(), conditions.goalTargets.at(0)));
    }
    for (const LevelFailType type : conditions.failTypes) {
        const auto& rule = ConditionList().ReferenceForFailType(type);
        AddRow(_ruleTemplate, rule.iconSprite, Format(rule.DisplayText()));
    }
}

void LevelBriefing::AddRow(const Asset<Prefab>& rowTemplate, const IconSprite& icon, std::string text) {
    const auto row = Instantiate<PreGameItem>(rowTemplate, _conditionRoot);
    row->SetIcon(icon);
    row->SetText(std::move(text));
}

}  // namespace Fizzwick2
