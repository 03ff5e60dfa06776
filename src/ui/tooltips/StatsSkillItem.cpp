/*
 * Fills an item's icon and title and makes its description the one row of its bubble, which a
 * press opens for four seconds or closes early.
 */
#include "ui/tooltips/StatsSkillItem.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(StatsSkillItem);

void StatsSkillItem::SetSkillInfo(const IconSprite& icon, std::string name, std::string description,
                                  IconSpriteSize size, float labelWidth) {
    _skillImage->SetIconSprite(icon, size);
    _titleText->SetText(std::move(name));
    _bubble->ClearTooltips();
    _bubble->AddTooltipInfo(std::move(description), labelWidth);
    _bubble->HideTooltip();
    // Clears what a former skill left behind, so a caller with a secondary text sets it after this
    // call.
    SetSecondaryText({}, {});
}

void StatsSkillItem::SetSecondaryText(std::string value, Color color) {
    if (!_valueText) return;
    _valueText->Owner()->SetActive(!value.empty());
    _valueText->SetText(std::move(value));
    _valueText->SetColor(color);
}

void StatsSkillItem::DidPressItem() {
    constexpr float ReadingSeconds = 4;
    // A bubble that is still shrinking is active though no longer shown, so a press at that moment
    // goes on hiding it.
    _bubble->Owner()->IsActiveSelf() ? _bubble->HideTooltip() : _bubble->ShowTooltipTimed(ReadingSeconds);
}

}  // namespace Fizzwick2
