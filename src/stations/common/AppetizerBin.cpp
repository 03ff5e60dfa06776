/*
 * Hands out appetizers from a stock that is set when a module loads. Portions taken from the saved
 * store are only counted in _used during play, and SettleUp charges them in one go at level
 * cleanup or before a tutorial gift. A bin with a free stock leaves the store alone.
 */
#include "stations/common/AppetizerBin.h"

#include "gamedata/levels/Order.h"
#include "gamedata/venues/VenueDataController.h"
#include "guidance/TutorialSignals.h"
#include "level/LevelSignals.h"
#include "stations/common/StockRenderer.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(AppetizerBin);

namespace {

constexpr int TutorialStock = 10;

}  // namespace

void AppetizerBin::Awake() {
    Dispenser::Awake();
    Receive<LoadModuleSignal>(&AppetizerBin::LoadModule);
    Receive<LevelCleanup>(&AppetizerBin::SettleUp);
    Receive<TutorialGiveGiggleBerries>([this](const TutorialGiveGiggleBerries& gift) { TopUp(gift.venueIndex); });
}

void AppetizerBin::LoadModule() {
    const bool isOpen =
        HasCompletedLevel(_venueIndex, _venueIndex == 0 ? UnlockLevelIndex::BerryBin : UnlockLevelIndex::CoconutBin);
    if (_lock) _lock->SetActive(!isOpen);
    // A locked bin gets a stock of 0, so it hands nothing out.
    SetStock(isOpen ? _freeStock.value_or(VenueDataController::Get().AppetizersForVenue(_venueIndex)) : 0);
}

void AppetizerBin::SetStock(int stock) {
    _stock = stock;
    _renderer->SetFillLevel(FillLevelOf(stock, Upgrade{_venueIndex, _shopItem}.Int(ShopItemAttributeType::Capacity)));
}

void AppetizerBin::Prepare(Portion& portion) {
    portion.SetOrderValue(Constants::APPETIZER);
    portion.SetSprite(_appetizerSprite.At(Upgrade{_venueIndex, _shopItem}.Level()));
}

void AppetizerBin::Consume() {
    AudioManager::Get().PlaySFX(Common::AudioId::Give1);
    if (!_freeStock) ++_used;
    SetStock(_stock - 1);
    if (_stock == 0) AudioManager::Get().PlaySFX(Common::AudioId::StockEmpty);
}

void AppetizerBin::SettleUp() {
    // Resetting the count while passing it on keeps a second call from charging the same portions
    // again.
    if (_used > 0) VenueDataController::Get().UseAppetizersForVenue(_venueIndex, std::exchange(_used, 0));
}

void AppetizerBin::TopUp(int venue) {
    if (venue != _venueIndex || _freeStock) return;
    // The store must be up to date before it is read. With 12 saved and 5 eaten, settling leaves 7
    // and the gift is 3; unsettled, nothing would seem to be missing.
    SettleUp();
    auto& venues = VenueDataController::Get();
    const int missing = TutorialStock - venues.AppetizersForVenue(venue);
    if (missing <= 0) return;
    venues.EarnAppetizersForVenue(venue, missing);
    SetStock(TutorialStock);
}

}  // namespace Fizzwick2
