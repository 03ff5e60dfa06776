/*
 * Shows the player's coin count, read afresh from the player's data at each resource event.
 */
#include "ui/bars/CoinBar.h"

#include "persistence/PlayerDataController.h"
#include "persistence/PlayerDataSignals.h"
#include "screens/market/MarketSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(CoinBar);

void CoinBar::Start() {
    Receive<UpdateResourceEvent>(&CoinBar::UpdateCoins);
    // Events report later changes only, so the first amount is read here.
    UpdateCoins();
}

void CoinBar::DidPressPlus() {
    Publish(ShowMarketSignal{MarketTabs::Coins});
}

void CoinBar::UpdateCoins() {
    _coinText->SetText(std::to_string(PlayerDataController::Get().Coins()));
}

}  // namespace Fizzwick2
