/*
 * Hands out corks or ribbons, with _orderValue deciding which for the unlock level, the stock and
 * the sprite. The stock opens on the load signal, and Prepare then marks each portion.
 */
#include "stations/davezize/GarnishBin.h"

#include "gamedata/Constants.h"
#include "gamedata/levels/Order.h"
#include "level/LevelSignals.h"
#include "stations/davezize/Davezize.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Garnish);
REGISTER_COMPONENT(GarnishBin);

void GarnishBin::Check() const {
    // The other methods treat whatever is not a cork as a ribbon, so another value would pass
    // there unnoticed.
    Require(_orderValue == Constants::CORK || _orderValue == Constants::RIBBON,
            "orderValue must be 64 for corks or 128 for ribbons");
}

void GarnishBin::Awake() {
    Dispenser::Awake();
    Receive<LoadModuleSignal>(&GarnishBin::LoadModule);
}

void GarnishBin::LoadModule() {
    const bool isCork = _orderValue == Constants::CORK;
    // Until that level is completed the stock is left unopened.
    if (!HasCompletedLevel(DavezizeID, isCork ? UnlockLevelIndex::CorkBin : UnlockLevelIndex::RibbonBin)) return;
    _stock->Open(DavezizeItem(isCork ? "cork_bin" : "ribbon_bin"));
}

void GarnishBin::Prepare(Portion& portion) {
    portion.SetOrderValue(_orderValue);
    portion.SetSprite(_dragSprite.At(DavezizeItem(_orderValue == Constants::CORK ? "cork" : "ribbon").Level()));
}

}  // namespace Fizzwick2
