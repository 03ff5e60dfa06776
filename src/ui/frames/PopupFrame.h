#pragma once

#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// A frame that has the back key for exactly as long as it is open.
class PopupFrame : public SequenceFrame {
public:
    void Show(Callback onShown = {}) override;
    void AnimatedHide(Callback onHidden = {}) override;
    void DidPressBack() override { AnimatedHide(); }

    /// False from the moment it begins to hide, which is when the second tap of a double tap comes.
    bool IsOpen() const { return Owner()->IsActiveSelf() && !IsHiding(); }

    REFLECT(PopupFrame, SequenceFrame);
};

}  // namespace Fizzwick2
