#include "screens/map/venue/VenueUIScrollItem.h"

#include "engine/core/Format.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

void VenueUIScrollItem::SetLock(bool locked, int requiredLevel) {
    _isLocked = locked;
    for (const auto& part : _whenOpen) part->SetActive(!locked);
    for (const auto& part : _whenLocked) part->SetActive(locked);
    _tooltipBubble->SetTooltip(Format(Translate("tooltip.unlock.level"), requiredLevel));
    _tooltipBubble->Owner()->SetActive(false);
}

bool VenueUIScrollItem::RefusePress(const GameObject& button) {
    if (_isLocked && !_bubbleWasShown) {
        _tooltipBubble->Owner()->SetPosition({button.Position().x, _tooltipBubble->Owner()->Position().y});
        _tooltipBubble->ShowTooltip();
    }
    return _isLocked;
}

}  // namespace Fizzwick2
