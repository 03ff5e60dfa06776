/*
 * Runs the buttons of the map: the quick way to the next level, the doors to other scenes, and the
 * badges that count news. After one frame it fills everything and shows itself; from then on
 * signals hide it, show it or recount a single badge. The venue and level found by
 * UpdateNextButton are kept, and DidPressNextLevel acts on them, so the press matches what the
 * button displays.
 */
#include "screens/map/world/MapButtonsUIRoot.h"

#include <algorithm>
#include <string>

#include "gamedata/GameDataSignals.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/stats/StatsDataController.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "screens/map/MapSignals.h"
#include "screens/map/OpenLevelDetails.h"
#include "screens/market/MarketUISceneData.h"
#include "screens/player/HeaderSignals.h"
#include "screens/player/settings/SettingsUISceneData.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(MapButtonsUIRoot);

Routine MapButtonsUIRoot::InitializeRoutine() {
    Receive<HideMapButtons>([this] { HideUI(); });
    Receive<ShowMapButtons>([this] { ShowUI(); });
    Receive<ClaimedDailyQuest>(&MapButtonsUIRoot::UpdateDailyQuestNotif);
    Receive<RefreshPatronNotif>(&MapButtonsUIRoot::UpdatePatronNotif);
    Receive<RefreshWorkerNotif>(&MapButtonsUIRoot::UpdateWorkerNotif);
    co_await NextFrame();

    UpdateNextButton();
    UpdateDailyQuestNotif();
    UpdatePatronNotif();
    UpdateWorkerNotif();
    ShowUI();
}

bool MapButtonsUIRoot::IsVenueDone() const {
    // _latestLevel is counted from 0, so reaching the number of levels means that none is left in
    // this venue.
    return _latestLevel >= Constants::LEVEL_COUNT_PER_VENUE;
}

void MapButtonsUIRoot::UpdateNextButton() {
    const auto& venues = VenueDataController::Get();
    // The clamp keeps the index in range, so a result below 0 becomes venue 0.
    _latestVenue = std::clamp(venues.FurthestVenueCompleted(), 0, Constants::MAX_VENUE_LIMIT);
    _latestLevel = venues.FurthestLevelCompleted(_latestVenue);

    for (const auto& part : _nextLevelAvailableObjects) part->SetActive(!IsVenueDone());
    _nextLevelLockedIcon->SetActive(IsVenueDone());
    // Levels count from 0 inside and from 1 on screen: index 4 reads "5".
    _nextLevelLevelText->SetText(std::to_string(_latestLevel + 1));
    // A finished venue points on to the next one. If there is no such venue the pointer is null
    // and the name is left as it was.
    if (const VenueData* venue = venues.VenueDataForIndex(IsVenueDone() ? _latestVenue + 1 : _latestVenue)) {
        _nextLevelVenueText->SetTerm(venue->venueShortName);
    }
}

void MapButtonsUIRoot::DidPressNextLevel() {
    // With no level left here, the press is passed on as a Play press for the following venue.
    if (IsVenueDone()) return Publish(ButtonClickedSignal{ButtonType::Play, _latestVenue + 1});
    // During such onboarding the game starts directly, without the details window.
    if (OnBoardingController::Get().SkipLevelDetails()) {
        return Publish(EnterGameSignal{static_cast<std::uint16_t>(_latestVenue), _latestLevel});
    }
    Publish<HideVenuePPExperience>();
    StartRoutine(OpenLevelDetails({_latestVenue, _latestLevel, LevelDetailsSource::QuickPlay}));
}

void MapButtonsUIRoot::DidPressDailyQuests() {
    LoadSceneNextFrame(SceneType::DailyQuestsUI);
}

void MapButtonsUIRoot::DidPressSettings() {
    LoadScenePromise(SceneType::SettingsUI, SettingsUISceneData(SettingsLoadSource::Map));
}

void MapButtonsUIRoot::DidPressMarket() {
    LoadScenePromise(SceneType::MarketUI, MarketUISceneData(MarketTabs::Gems));
}

void MapButtonsUIRoot::UpdateDailyQuestNotif() {
    const auto& stats = StatsDataController::Get();
    // Counts quests that are completed but not claimed, so claiming one lowers the badge.
    _dailyQuestNotif->SetCount(std::ranges::count_if(stats.GetDailyQuests(), [&](const FW2DailyQuestEntry& quest) {
        return stats.StatusForDailyQuest(quest.Key()) == QuestStatus::Completed;
    }));
}

void MapButtonsUIRoot::UpdatePatronNotif() {
    const auto& patrons = PatronDataController::Get();
    // Counts unlocked patrons that the player has not looked at yet.
    _patronNotif->SetCount(std::ranges::count_if(patrons.GetUnlockedPatrons(), [&](const std::string& key) {
        return !patrons.GetPatronLevelInfo(key).patronIsSeen;
    }));
}

void MapButtonsUIRoot::UpdateWorkerNotif() {
    _workerNotif->SetCount(WorkerDataController::Get().GetNewWorkersCount());
}

}  // namespace Fizzwick2
