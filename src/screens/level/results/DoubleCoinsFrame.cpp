#include "screens/level/results/DoubleCoinsFrame.h"

#include "screens/level/LevelScreenSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DoubleCoinsFrame);

void DoubleCoinsFrame::Show(int coinCount) {
    _beforeItem->SetText(std::to_string(coinCount));
    _afterItem->SetText(std::to_string(2 * coinCount));
    Show();
    TakeBackKey();
}

void DoubleCoinsFrame::DidPressDouble() {
    if (IsHiding()) return;
    ReleaseBackKey();
    Publish<ShowDoubleCoinsAd>();
}

void DoubleCoinsFrame::DidPressBack() {
    AnimatedHide();
    ReleaseBackKey();
}

}  // namespace Fizzwick2
