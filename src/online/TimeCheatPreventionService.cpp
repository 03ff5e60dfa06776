/*
 * Derives the game's time from the device's clock by subtracting its measured difference from the
 * backend's. Initialization and each return of focus start a new measurement, which waits for the
 * login if there is none yet. Losing focus saves the derived time and then drops the difference.
 */
#include "online/TimeCheatPreventionService.h"

#include "engine/core/Clock.h"
#include "online/OnlineSignals.h"
#include "online/PlayFabManager.h"
#include "online/PlayFabSyncManager.h"
#include "online/TimeCheatPreventionController.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

using Quillbyte::PlayFabManager;

REGISTER_COMPONENT(TimeCheatPreventionService);

void TimeCheatPreventionService::InitializeWithOnlineDependencies(bool) {
    _isInitialized = true;
    FetchPlayfabTime();
}

DateTime TimeCheatPreventionService::GetAdjustedTime() const {
    if (!_timeAdjustment) return PlayerDataController::Get().SaveData().PlayerInfo().LastOnlineTime();
    // If the device shows 12:10 UTC while the server has 12:00, the adjustment is 10 minutes and
    // 12:00 comes out, before the cheat hours and the conversion to local time.
    return (Clock::UtcNow() - *_timeAdjustment + _cheatAdvancePlayfabHours).ToLocalTime();
}

void TimeCheatPreventionService::OnApplicationFocus(bool hasFocus) {
    _hasFocus = hasFocus;
    if (!_isInitialized) return;
    if (hasFocus) return FetchPlayfabTime();
    // This must come before the reset: without an adjustment `GetAdjustedTime` would return the
    // stored time, and the save would not move on.
    if (_timeAdjustment) PlayerDataController::Get().SaveData().PlayerInfo().SetLastOnlineTime(GetAdjustedTime());
    _timeAdjustment.reset();
}

void TimeCheatPreventionService::FetchPlayfabTime() {
    _timeAdjustment.reset();
    // Whoever brings the login about, now or once the network is back, the clock starts with it.
    PlayFabManager& session = *PlayFabManager::Instance();
    if (session.IsLoggedIn()) return AskForTime();
    // Subscribing before `LogIn` means that a login which completes at once still triggers the
    // measurement.
    session.LoggedIn.Add(this, &TimeCheatPreventionService::AskForTime);
    if (Quillbyte::PlayFabSyncManager::Instance()->IsOnline()) session.LogIn();
}

void TimeCheatPreventionService::AskForTime() {
    const auto measured = [this](DateTime serverTime) {
        if (!_hasFocus) return;  // The device's clock could be moved under this measurement.
        _timeAdjustment = Clock::UtcNow() - serverTime;
        Log::Info("TIME ADJUSTMENT: {}", _timeAdjustment->TotalSeconds());
        Publish(FetchedOnlineTimeSignal{});
    };
    const auto failed = [](const std::string& message) { Log::Info("TIME ADJUSTMENT FAILED: {}", message); };
    PlayFabManager::Instance()->FetchTime(Bind(this, measured), failed);
}

DateTime TimeCheatPreventionController::GetAdjustedTime() const {
    return Service().GetAdjustedTime();
}

bool TimeCheatPreventionController::IsTimeFetched() const {
    return Service().IsTimeFetched();
}

void TimeCheatPreventionController::AdvancePlayfabHours() const {
    Service().AdvancePlayfabHours();
}

}  // namespace Fizzwick2
