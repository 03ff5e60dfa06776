#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "gamedata/patrons/PatronList.h"
#include "ui/icons/IconImage.h"
#include "ui/tooltips/StatsSkillItem.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

/// A row of a stat table: an icon, a title, the value and, behind an arrow, the next one.
class PatronStatsItem : public Component {
public:
    void SetStatsInfo(const IconSprite& sprite, std::string title, std::string description, float labelWidth = 0,
                      IconSpriteSize size = IconSpriteSize::AspectFit);
    /// An `upgradeValue` of 0 or less stands for none.
    void SetUpgradeValueStrings(int currentValue, int upgradeValue, std::string suffix);
    /// Both of the above, for a patron going from `level` to the next, if there is one.
    void SetPatronStat(const PatronData& patron, PatronStat stat, int level);
    void ShowUpgrades() { _upgradeRoot->SetActive(true); }
    void HideUpgrades() { _upgradeRoot->SetActive(false); }

    void DidPressItem();
    /// Counts the next value up from 0. Needs the animator.
    void Animate();

private:
    Routine CountUp();
    void ShowUpgradeValue(int value);
    void Bounce();

    Ref<Label> _statName;  ///< May be absent.
    Ref<Label> _currentValue;
    Ref<Label> _upgradeValue;
    Ref<GameObject> _upgradeRoot;  ///< The arrow and the next value.
    Ref<IconImage> _iconImage;
    Ref<TooltipBubble> _bubble;
    Ref<Animator> _animator;

    int _target = 0;
    std::string _suffix;
    RoutineHandle _counting;

    REFLECT(PatronStatsItem, Component, _statName, _currentValue, _upgradeValue, _upgradeRoot, _iconImage, _bubble,
            _animator, DidPressItem);
};

/// The row of a legendary patron's ability.
class PatronSkillItem : public StatsSkillItem {
public:
    /// Hides the row for anyone else, and says whether it is shown.
    bool SetPatron(const PatronData& patron);
    void Animate();

private:
    Ref<Animator> _animator;  ///< May be absent.

    REFLECT(PatronSkillItem, StatsSkillItem, _animator, Animate);
};

}  // namespace Fizzwick2
