#pragma once

#include <vector>

#include "ui/scroller/QuillScrollerItem.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

/// A cell of the venue screen that may be locked, and then says in a bubble what would open it.
class VenueUIScrollItem : public QuillScrollerItem {
protected:
    /// `requiredLevel` is the number of the level to complete first.
    void SetLock(bool locked, int requiredLevel);
    /// True for a locked cell, which answers by showing its bubble over `button`, or by hiding it again.
    bool RefusePress(const GameObject& button) { return RefusePress(button, *_tooltipBubble, _bubbleWasShown); }
    /// The same with another of the cell's bubbles, and whether that one was shown before this frame's press.
    bool RefusePress(const GameObject& button, TooltipBubble& bubble, bool bubbleWasShown);
    /// Gives `bubble` the text of what opens the cell, and hides it.
    static void SetUnlockText(TooltipBubble& bubble, int requiredLevel);

    void Update() override { _bubbleWasShown = _tooltipBubble->IsShown(); }

private:
    Ref<TooltipBubble> _tooltipBubble;
    std::vector<Ref<GameObject>> _whenOpen, _whenLocked;

    bool _isLocked = false;
    /// Before this frame's press, which hides any bubble by itself.
    bool _bubbleWasShown = false;

    REFLECT(VenueUIScrollItem, QuillScrollerItem, _tooltipBubble, _whenOpen, _whenLocked);
};

}  // namespace Fizzwick2
