/*
 * Fills and switches the small pieces of the details window: icons with a text and a tooltip,
 * their glow, and the column headings. Presses on items and columns go through ToggleTimed, so a
 * second press closes the bubble that the first one opened.
 */
#include "screens/level/details/DetailItems.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(LevelDetailItem);
REGISTER_COMPONENT(GlowDetailItem);
REGISTER_COMPONENT(GoalGroupItem);
REGISTER_COMPONENT(LevelTitleBanner);

void ToggleTimed(TooltipBubble& bubble) {
    constexpr float ShownSeconds = 4;
    bubble.IsShown() ? bubble.HideTooltip() : bubble.ShowTooltipTimed(ShownSeconds);
}

void LevelDetailItem::SetDetail(const IconSprite& icon, std::string text, std::string tooltip, float labelWidth) {
    SetText(std::move(text));
    _iconImage->SetIconSprite(icon);
    if (!_tooltipBubble) return;
    // Old tooltips go first, so setting an item again replaces its explanation, and an empty
    // tooltip leaves none.
    _tooltipBubble->ClearTooltips();
    if (!tooltip.empty()) _tooltipBubble->AddTooltipInfo(std::move(tooltip), labelWidth);
}

void LevelDetailItem::SetText(std::string text) {
    // Emptiness has to be read before the next line moves the text away.
    _text->Owner()->SetActive(!text.empty());
    _text->SetText(std::move(text));
}

void LevelDetailItem::AddTooltipObjects(const std::vector<Ref<GameObject>>& rows) {
    for (const Ref<GameObject>& row : rows) _tooltipBubble->AddTooltipObject(row);
}

void LevelDetailItem::DidPressItem() {
    if (_tooltipBubble && _tooltipBubble->HasTooltip()) ToggleTimed(*_tooltipBubble);
}

void GlowDetailItem::SetGlow(bool isGlowing) {
    _glowRoot->SetActive(isGlowing);
    _text->SetColor(isGlowing ? _glowColor : _normalColor);
}

void GoalGroupItem::Show(std::string heading, float width) {
    Owner()->SetActive(true);
    _label->SetText(std::move(heading));
    _layoutElement->SetPreferredWidth(width);
}

void GoalGroupItem::OnGoalPress() {
    if (shouldShowTooltip) ToggleTimed(*_bubble);
}

}  // namespace Fizzwick2
