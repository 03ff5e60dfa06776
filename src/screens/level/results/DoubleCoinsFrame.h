#pragma once

#include "screens/level/widgets/LevelDetailItem.h"
#include "ui/frames/BaseFrame.h"

namespace Fizzwick2 {

/// Offers a level's earnings once more for watching a video.
class DoubleCoinsFrame : public SequenceFrame {
public:
    using BaseFrame::Show;
    void Show(int coinCount);
    void DidPressDouble();
    void DidPressBack() override;

private:
    Ref<LevelDetailItem> _beforeItem;
    Ref<LevelDetailItem> _afterItem;

    REFLECT(DoubleCoinsFrame, SequenceFrame, _beforeItem, _afterItem, DidPressDouble);
};

}  // namespace Fizzwick2
