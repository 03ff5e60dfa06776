#pragma once

#include <string>
#include <vector>

#include "screens/map/shop/ShopEntry.h"
#include "ui/icons/IconImage.h"

namespace Fizzwick2 {

/// A row with one of an item's numbers: what it is at a level and, behind an arrow, at the next.
class ShopAttributeItem : public Component {
public:
    /// Fills a row for each of the item's attributes, hides the others, and returns how many are shown. `withBoost`
    /// shows what a running boost makes of the values; without it they are the level's own.
    static int Fill(const std::vector<Ref<ShopAttributeItem>>& rows, const ShopEntry& entry, int level, bool withBoost);

    void HideUpgrade() { _upgradeRoot->SetActive(false); }
    /// Counts from the one value to the other.
    void Animate() { RestartRoutine(_counting, CountUp()); }

private:
    void SetValues(const ShopAttribute& attribute, int level, bool boosted);
    std::string TextFor(float value) const;
    Routine CountUp();

    Ref<IconImage> _iconFitter;
    Ref<Label> _attributeName, _currentValue, _upgradedValue;
    Ref<GameObject> _upgradeRoot;  ///< The arrow and the next value.
    Ref<GameObject> _boostedBG;

    float _current = 0, _upgraded = 0;
    std::string _suffix;
    RoutineHandle _counting;

    REFLECT(ShopAttributeItem, Component, _iconFitter, _attributeName, _currentValue, _upgradedValue, _upgradeRoot,
            _boostedBG);
};

}  // namespace Fizzwick2
