#pragma once

#include <string>
#include <vector>

#include "engine/assets/Table.h"
#include "gamedata/catalogue/IconSprite.h"
#include "gamedata/common/Lookup.h"
#include "gamedata/levels/LevelTypes.h"

namespace Fizzwick2 {

/// How the screens show one rule of a level.
struct GameConditionReference {
    IconSprite iconSprite;
    /// Terms. A display text of "{0}" shows the bare target.
    std::string tooltipText;
    std::string displayText;
    /// A pattern for the rule's number, such as "{0}s"; a unit after the number is shown as the player's language
    /// writes it.
    std::string label;

    /// In the player's language.
    std::string TooltipText() const;
    std::string DisplayText() const;

    REFLECT_RECORD(GameConditionReference, iconSprite, tooltipText, displayText, label);
};

template <class Rule>
struct ConditionReferenceOf : GameConditionReference {
    Rule type{};

    REFLECT(ConditionReferenceOf, GameConditionReference, type);
};

using GoalConditionReference = ConditionReferenceOf<LevelGoalType>;
using FailConditionReference = ConditionReferenceOf<LevelFailType>;
using EmblemConditionReference = ConditionReferenceOf<LevelEmblemGoal>;

struct LimitConditionReference : ConditionReferenceOf<LevelLimitType> {
    /// For a limit that a furnishing has extended.
    IconSprite extensionIconSprite;
    IconSprite grayscaleIcon;

    REFLECT(LimitConditionReference, ConditionReferenceOf<LevelLimitType>, extensionIconSprite, grayscaleIcon);
};

/// The icon and texts of every rule that a level can have. Asking for any other is an error.
struct GameConditionReferenceList : Table {
    std::vector<GoalConditionReference> goalConditions;
    std::vector<FailConditionReference> failConditions;
    std::vector<LimitConditionReference> limitReference;
    std::vector<EmblemConditionReference> emblemReference;

    const GoalConditionReference& ReferenceForGoalType(LevelGoalType type) const {
        return ForType(goalConditions, type);
    }
    const FailConditionReference& ReferenceForFailType(LevelFailType type) const {
        return ForType(failConditions, type);
    }
    const LimitConditionReference& ReferenceForLimitType(LevelLimitType type) const {
        return ForType(limitReference, type);
    }
    const EmblemConditionReference& ReferenceForEmblemType(LevelEmblemGoal type) const {
        return ForType(emblemReference, type);
    }

    void Check() const override;

    REFLECT(GameConditionReferenceList, Table, goalConditions, failConditions, limitReference, emblemReference);

private:
    template <class Reference, class Rule>
    static const Reference& ForType(const std::vector<Reference>& references, Rule type) {
        return Expect(FindBy(references, &Reference::type, type), "condition", EnumName(type));
    }
};

}  // namespace Fizzwick2
