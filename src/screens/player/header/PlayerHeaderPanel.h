#pragma once

#include "framework/motion/Curve.h"
#include "ui/tooltips/TooltipBubble.h"

namespace Fizzwick2 {

/// A part of the header that slides out over the top of the screen, and back.
class PlayerHeaderPanel : public Component {
public:
    bool IsShown() const { return _shown; }
    void SetShown(bool shown);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void DidPressItem() { _bubble->OnShowTooltip(); }

private:
    Ref<TooltipBubble> _bubble;  ///< Absent from a panel without a button.
    RoutineHandle _movingRoutine;
    bool _shown = true;

    REFLECT(PlayerHeaderPanel, Component, _bubble, DidPressItem);
};

}  // namespace Fizzwick2
