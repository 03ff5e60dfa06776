/*
 * Fills a detail's icon, text and optional tooltip, and toggles the tooltip on a press.
 * DidPressItem asks the bubble whether it holds anything, so an item left without tooltip content
 * ignores presses.
 */
#include "screens/level/widgets/LevelDetailItem.h"

namespace Fizzwick2 {
namespace {

constexpr float TooltipSeconds = 4;

}  // namespace

REGISTER_COMPONENT(LevelDetailItem);
REGISTER_COMPONENT(GlowDetailItem);

void ToggleBriefly(TooltipBubble& bubble) {
    bubble.IsShown() ? bubble.HideTooltip() : bubble.ShowTooltipTimed(TooltipSeconds);
}

void LevelDetailItem::SetDetail(const IconSprite& icon, std::string text, std::string tooltip) {
    _iconImage->SetIconSprite(icon, IconSpriteSize::MediumSprite);
    SetText(std::move(text));
    if (!_tooltipBubble) return;
    // Cleared first, since an item can be filled again and would otherwise keep the tooltip of its
    // last detail.
    _tooltipBubble->ClearTooltips();
    if (!tooltip.empty()) _tooltipBubble->AddTooltipInfo(std::move(tooltip));
}

void LevelDetailItem::SetText(std::string text) {
    // Tested before the next line moves `text` away, after which its content can't be relied on.
    _text->Owner()->SetActive(!text.empty());
    _text->SetText(std::move(text));
}

void LevelDetailItem::DidPressItem() {
    if (_tooltipBubble && _tooltipBubble->HasTooltip()) ToggleBriefly(*_tooltipBubble);
}

void GlowDetailItem::SetGlow(bool glows) {
    _glowRoot->SetActive(glows);
    SetTextColor(glows ? _glowColor : _normalColor);
}

}  // namespace Fizzwick2
