/*
 * Declares the panel that lays out a level's rules in columns, with its rows made from prefabs.
 * Its two public methods fill separate parts, the columns and the modifiers, so neither relies on
 * the other having run.
 */
#pragma once

#include <string>
#include <vector>

#include "gamedata/catalogue/IconType.h"
#include "gamedata/levels/LevelConditions.h"
#include "screens/level/details/DetailItems.h"

namespace Fizzwick2 {

struct LevelReward;

/// The columns of a level's goals, limit and rewards, and its modifiers. It is filled once.
class LevelRulesPanel : public Component {
public:
    void AddConditions(int venueID, const LevelConditions& conditions);
    void AddModifiers(const LevelConditions& conditions);

private:
    void SetWidths(const std::vector<float>& widths, const std::vector<std::string>& headings);
    void AddMainGoal(const LevelConditions& conditions);
    void AddEmblems(const LevelConditions& conditions);
    void AddLimit(int venueID, LevelLimitType limit, float value);
    void AddRewards(const LevelReward& reward);
    Ref<LevelDetailItem> AddGoal(int column, const IconSprite& icon, std::string text = {}, std::string tooltip = {});
    Ref<LevelDetailItem> AddModifier(IconType icon, std::string tooltip = {});
    Ref<GameObject> ValueRow(const IconSprite& icon, int value) const;

    // Indexed by column: goals, limit, rewards. A level with an order list fills all three, others
    // the first two.
    std::vector<Ref<GoalGroupItem>> _goalGroups;
    // Column widths for a level without an order list. The length also decides how many columns
    // are shown.
    std::vector<float> _doubleWidths;
    // Column widths for a level with an order list, matched by index to three headings.
    std::vector<float> _tripleWidths;
    Ref<GameObject> _modifierRoot;
    Ref<GameObject> _claimedMarker;
    Asset<Prefab> _itemTemplate;
    // Used for the limit alone, the one item here that can glow.
    Asset<Prefab> _glowTemplate;
    Asset<Prefab> _modifierTemplate;
    Asset<Prefab> _starsRowTemplate;
    Asset<Prefab> _valueRowTemplate;

    REFLECT(LevelRulesPanel, Component, _goalGroups, _doubleWidths, _tripleWidths, _modifierRoot, _claimedMarker,
            _itemTemplate, _glowTemplate, _modifierTemplate, _starsRowTemplate, _valueRowTemplate);
};

}  // namespace Fizzwick2
