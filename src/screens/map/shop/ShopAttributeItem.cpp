/*
 * Fills the attribute rows of a shop item and counts a value up to the next level's. Fill spreads
 * the entry's attributes over a fixed set of rows, and SetValues keeps both figures in `_current`
 * and `_upgraded`. CountUp runs between those two, so a row has to be filled before it is
 * animated.
 */
#include "screens/map/shop/ShopAttributeItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/motion/Lerper.h"
#include "gamedata/Constants.h"
#include "ui/audio/AudioManager.h"
#include "ui/effects/RewardArrow.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

namespace {

constexpr float CountSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(ShopAttributeItem);

int ShopAttributeItem::Fill(const std::vector<Ref<ShopAttributeItem>>& rows, const ShopEntry& entry, int level,
                            bool withBoost) {
    const std::vector<ShopAttribute> attributes = entry.Attributes();
    // With 4 rows and 2 attributes, 2 rows are filled and 2 hidden. Attributes beyond the number
    // of rows are left out.
    const int shown = static_cast<int>(std::min(rows.size(), attributes.size()));
    const bool boosted = withBoost && entry.IsBoosted();
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[i]->Owner()->SetActive(i < shown);
        // The boost is decided row by row, so a boosted item can show plain rows beside boosted
        // ones.
        if (i < shown) rows[i]->SetValues(attributes[i], level, boosted && attributes[i].doublesWithBoost);
    }
    return shown;
}

void ShopAttributeItem::SetValues(const ShopAttribute& attribute, int level, bool boosted) {
    const float multiplier = boosted ? Constants::BOOST_MULTIPLIER : 1;
    // The index is the level, from 0. Four values cover levels 0 to 3: level 2 has a next one,
    // while at level 3 `_upgraded` falls back to `_current` and the arrow is hidden. A level
    // outside the list makes `at` throw.
    const bool hasNext = level + 1 < std::ssize(attribute.values);
    _current = attribute.values.at(level) * multiplier;
    _upgraded = hasNext ? attribute.values[level + 1] * multiplier : _current;
    _suffix = attribute.suffix;

    _iconFitter->SetIconSprite(attribute.icon, IconSpriteSize::MediumSprite);
    _attributeName->SetText(attribute.name);
    _currentValue->SetText(TextFor(_current));
    _upgradedValue->SetText(TextFor(_upgraded));
    // Back to plain size, whatever scale a bounce that was cut short may have left.
    _upgradeRoot->SetLocalScale(1);
    _upgradeRoot->SetActive(hasNext);
    _boostedBG->SetActive(boosted);
}

std::string ShopAttributeItem::TextFor(float value) const {
    return WithUnit(ToText(value), _suffix);
}

Routine ShopAttributeItem::CountUp() {
    // HideUpgrade may have switched it off since the row was filled.
    _upgradeRoot->SetActive(true);
    AudioManager::Get().PlaySFX(AudioId::IncrementStat);
    co_await Lerper::Lerping(Owner(), CountSeconds, Curve::Linear, [this](float progress) {
        // Rounded on the way but not at the end, so a target of 2.5 ends as 2.5 and not as 3. From
        // 10 to 20, halfway shows 15.
        _upgradedValue->SetText(TextFor(progress < 1 ? std::round(Lerp(_current, _upgraded, progress)) : _upgraded));
    });
    co_await RewardArrow::Bounce(_upgradeRoot);
}

}  // namespace Fizzwick2
