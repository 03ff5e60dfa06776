/*
 * Shows an amount or a price on one label and hides at 0 or less. A price of 50 with 50 owned
 * counts as affordable and stays white.
 */
#include "screens/map/shop/AmountTag.h"

#include "gamedata/Constants.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(AmountTag);

void AmountTag::SetAmount(int amount) {
    Owner()->SetActive(amount > 0);
    _amount->SetText(std::to_string(amount));
}

void AmountTag::SetPrice(int price, int owned) {
    SetAmount(price);
    _amount->SetColor(owned >= price ? Color{1, 1, 1, 1} : Constants::CANT_AFFORD_COLOR);
}

}  // namespace Fizzwick2
