/*
 * Presents a locked venue with its price and carries out the purchase. A signal fills the window
 * once; the unlock button then checks level and funds, pays, unlocks and saves. Both ways out go
 * through Leave, which hides the window, unloads it and then runs what should follow: the map
 * buttons return, or the new venue opens.
 */
#include "screens/map/venue/VenueUnlockUIRoot.h"

#include <string>

#include "engine/core/Format.h"
#include "framework/QuillManager.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/venues/VenueDataController.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/MapSignals.h"
#include "screens/player/HeaderSignals.h"
#include "ui/localization/Translate.h"
#include "ui/widgets/ListItems.h"

namespace Fizzwick2 {

namespace {

// How long the bubble about the required player level stays up.
constexpr float NoticeSeconds = 4;

}  // namespace

REGISTER_COMPONENT(VenueUnlockUIRoot);

Routine VenueUnlockUIRoot::InitializeRoutine() {
    // The qualified name is needed, because inside the class ShowVenueUnlock means the method.
    Receive<Fizzwick2::ShowVenueUnlock>(
        [this](const Fizzwick2::ShowVenueUnlock& show) { ShowVenueUnlock(show.venueID); });
    Receive<DidUnlockVenue>([this](const DidUnlockVenue& unlocked) {
        // Copies the id, since the callback runs after the hiding, when the signal is gone.
        Leave([venue = unlocked.venueID] { Publish(OpenVenueSignal{venue}); });
    });
    QuillManager::RegisterSequenceWindow(this);
    co_await NextFrame();
}

void VenueUnlockUIRoot::ShowVenueUnlock(int venueID) {
    // This also keeps the bullets below from being added twice.
    if (_currentVenueData) return;  // The second tap of a double tap.
    const VenueData& venue = Expect(VenueDataController::Get().VenueDataForIndex(venueID), "venue");
    _currentVenueData = &venue;

    _titleText->SetTerm(venue.venueName);
    _descriptionText->SetTerm(venue.venueDescription);
    _picture->SetSprite(venue.picture);
    for (const std::string& line : venue.highlightsText)
        Instantiate<BulletItem>(_bulletPrefab, _bulletRoot)->SetText(Translate(line));
    _coinCost->SetAmount(venue.unlockCost.Coins());
    _manaCost->SetAmount(venue.unlockCost.Mana());
    _gemCost->SetAmount(venue.unlockCost.Premium());
    _tooltip->SetTooltip(Format(Translate("venue.unlock.level"), venue.playerLevelUnlock));

    Publish<HideMapButtons>();
    Publish<ShowVenuePPExperience>();
    ShowUI();
}

void VenueUnlockUIRoot::DidPressUnlockButton() {
    auto& player = PlayerDataController::Get();
    // The level is checked first, so a player who is too low gets the bubble whatever their funds.
    if (player.CurrentPlayerLevelInfo().CurrentLevel() < _currentVenueData->playerLevelUnlock) {
        return _tooltip->ShowTooltipTimed(NoticeSeconds);
    }
    // While the window is leaving, a further press must not pay again.
    if (_isLeaving || !player.CanAfford(_currentVenueData->unlockCost)) return;
    player.Spend(_currentVenueData->unlockCost);
    VenueDataController::Get().UnlockVenue(_currentVenueData->VenueID());
    // Saved after both the payment and the unlocking, so that neither is stored without the other.
    player.Save(SaveDataType::SoftData);
}

void VenueUnlockUIRoot::DidPressClose() {
    Leave([] {
        Publish<ShowMapButtons>();
        Publish<HideVenuePPExperience>();
    });
}

bool VenueUnlockUIRoot::TryCloseWindow() {
    DidPressClose();
    return IsOnTop();
}

void VenueUnlockUIRoot::Leave(std::function<void()> then) {
    // The order matters: a window that is not on top returns before the flag is set and can still
    // leave later. After that, exchange yields false for the first call and true for later ones,
    // which stop here.
    if (!IsOnTop() || std::exchange(_isLeaving, true)) return;
    HideUI([this, then] { UnloadToLastMarked(then); });
}

}  // namespace Fizzwick2
