/*
 * Switches a cell between its open and locked parts, and answers presses on a locked one with a
 * bubble.
 */
#include "screens/map/venue/VenueUIScrollItem.h"

#include "engine/core/Format.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

void VenueUIScrollItem::SetLock(bool locked, int requiredLevel) {
    _isLocked = locked;
    for (const auto& part : _whenOpen) part->SetActive(!locked);
    for (const auto& part : _whenLocked) part->SetActive(locked);
    SetUnlockText(*_tooltipBubble, requiredLevel);
}

void VenueUIScrollItem::SetUnlockText(TooltipBubble& bubble, int requiredLevel) {
    bubble.SetTooltip(Format(Translate("tooltip.unlock.level"), requiredLevel));
    // Refilling a cell therefore also closes a bubble that was open on it.
    bubble.Owner()->SetActive(false);
}

bool VenueUIScrollItem::RefusePress(const GameObject& button, TooltipBubble& bubble, bool bubbleWasShown) {
    // If the bubble was up before the press, it is left hidden, so pressing again toggles it.
    if (_isLocked && !bubbleWasShown) {
        // Only x follows the button; the bubble keeps its own height.
        bubble.Owner()->SetPosition({button.Position().x, bubble.Owner()->Position().y});
        bubble.ShowTooltip();
    }
    return _isLocked;
}

}  // namespace Fizzwick2
