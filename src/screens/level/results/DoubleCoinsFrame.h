#pragma once

#include "engine/ui/Label.h"
#include "ui/frames/PopupFrame.h"

namespace Fizzwick2 {

/// Offers a level's earnings once more for watching a video.
class DoubleCoinsFrame : public PopupFrame {
public:
    using PopupFrame::Show;
    void Show(int coinCount);
    void DidPressDouble();

private:
    Ref<Label> _beforeText;
    Ref<Label> _afterText;

    REFLECT(DoubleCoinsFrame, PopupFrame, _beforeText, _afterText, DidPressDouble);
};

}  // namespace Fizzwick2
