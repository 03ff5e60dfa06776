/*
 * Shows a coin count beside its double, such as 120 and 240, and asks for the ad only while the
 * popup is open.
 */
#include "screens/level/results/DoubleCoinsFrame.h"

#include "screens/level/LevelScreenSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DoubleCoinsFrame);

void DoubleCoinsFrame::Show(int coinCount) {
    _beforeText->SetText(std::to_string(coinCount));
    _afterText->SetText(std::to_string(2 * coinCount));
    Show();
}

void DoubleCoinsFrame::DidPressDouble() {
    if (IsOpen()) Publish<ShowDoubleCoinsAd>();
}

}  // namespace Fizzwick2
