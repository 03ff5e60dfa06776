/*
 * Turns a touch into a press, told to the delegate and then published, unless the button is
 * inactive, lacks a delegate or its category is barred.
 */
#include "stations/dragdrop/GenericButton.h"

#include "framework/input/InputSignals.h"
#include "stations/dragdrop/TouchManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(GenericButton);

void GenericButton::OnTouchBegan(int /*touchID*/, Vec2 /*screenPosition*/, int& /*touchFlag*/) {
    if (!isActive || !buttonDelegate || !TouchManager::AllowsCategory(category)) return;
    buttonDelegate->DidPressButton(*this);
    Publish(TouchComponentPressed{category});
}

}  // namespace Fizzwick2
