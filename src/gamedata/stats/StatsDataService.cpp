/*
 * Times play between focus changes, runs the reset checks when the game regains focus, and passes
 * hosted parties on to the daily quests. Focus changes are ignored until both this service and the
 * player data are initialized.
 */
#include "gamedata/stats/StatsDataService.h"

#include "engine/core/Clock.h"
#include "gamedata/GameDataSignals.h"
#include "gamedata/stats/StatsDataController.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(StatsDataService);

void StatsDataService::Initialize() {
    _playTimeStart = Clock::UtcNow();
    Receive<OnHostPartyEvent>([](const OnHostPartyEvent& party) {
        DailyStats& today = PlayerDataController::Get().DailyQuest().DailyStats();
        today.AddHostedParty(static_cast<PartyTypeIndices>(party.partyType));
        StatsDataController::Get().CheckDailyQuests(today);
    });
}

void StatsDataService::Check() const {
    for (int index = 0; const auto& list : _venueQuest) {
        // The first list must be for venue 0, the next for venue 1 and so on, because the
        // controller looks them up by position.
        Require(list && list->venue == VenueEnum{index++}, "venueQuest must list the venues by their index");
    }
}

void StatsDataService::OnApplicationFocus(bool focused) {
    if (!_isInitialized || !PlayerDataController::Get().IsInitialized()) return;

    // The start moves on in both directions. On regaining focus the period is the time spent away,
    // which is dropped.
    const TimeSpan period = Clock::UtcNow() - std::exchange(_playTimeStart, Clock::UtcNow());
    if (focused) {
        StatsDataController::Get().TriggerOnFocusChecks();
    } else {
        StatsDataController::Get().AddTimePlayed(period);
    }
}

}  // namespace Fizzwick2
