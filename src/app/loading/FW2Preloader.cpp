/*
 * Prepares the loading screen around what the base preloader does. The WillShowPreloader signal
 * picks the mode and, unless it is the quick one, gathers and shuffles the tips, which UpdateTips
 * then steps through in a circle. A login stores the player's id and announces it.
 */
#include "app/loading/FW2Preloader.h"

#include "engine/core/Preferences.h"
#include "framework/random/Shuffle.h"
#include "online/OnlineSignals.h"
#include "online/PlayerIdText.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(FW2Preloader);

Routine FW2Preloader::InitializeRoutine() {
    Receive<WillShowPreloader>(&FW2Preloader::OnWillShow);
    Receive<DidLogInPlayFab>([this](const DidLogInPlayFab& login) { OnLoggedIn(login.id); });
    return Preloader::InitializeRoutine();
}

void FW2Preloader::OnLoggedIn(const std::string& playerId) {
    // Stored before the signal goes out, so that its receivers can already find the new id.
    Runtime::Get<Preferences>().SetString(PlayerIdPreference, playerId);
    Publish(LocalPlayFabIDUpdated{});
}

Promise FW2Preloader::ShowPreloaderPromise() {
    SetProgressCount(0);
    _display->UpdatePlayerInfo();
    return Preloader::ShowPreloaderPromise();
}

void FW2Preloader::OnWillShow(const WillShowPreloader& signal) {
    const bool isQuick = signal.preloadType == PreloaderType::Quick;
    if (!isQuick) RecalculateTips(signal.activeVenue, signal.activeLevel);
    _animator->SetBool("QuickMode", isQuick);
}

void FW2Preloader::RecalculateTips(int venue, int level) {
    _activeTips = _defaultTipsList ? _defaultTipsList->GetTips() : std::vector<TipItem>();
    // A venue past the end of the list adds nothing to the default tips.
    if (venue < std::ssize(_venueTipsList)) {
        for (const TipItem& tip : _venueTipsList[venue]->GetTips(level)) _activeTips.push_back(tip);
    }
    Shuffle::DoShuffle(_activeTips);
    // The new list may be shorter than the index left from the last one.
    _activeTipsCounter = 0;
    UpdateTips();
}

void FW2Preloader::UpdateTips() {
    if (_activeTips.empty()) return;
    const TipItem& tip = _activeTips[_activeTipsCounter];
    _activeTipsCounter = (_activeTipsCounter + 1) % _activeTips.size();

    const bool isText = tip.type == TipType::Text;
    _tipMessageText->Owner()->SetActive(isText);
    _tipRecipeRoot->SetActive(!isText);
    if (isText) _tipMessageText->SetTerm(tip.textKey);
}

}  // namespace Fizzwick2
