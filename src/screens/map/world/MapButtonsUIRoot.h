/*
 * Declares the press handlers of the map's buttons and the references they are drawn with. Two
 * handlers load their scene inline and drop the promise that LoadScenePromise returns, so they
 * neither wait for the scene nor learn whether it opened.
 */
#pragma once

#include <vector>

#include "framework/scenes/UIRoot.h"
#include "screens/map/CountBadge.h"

namespace Fizzwick2 {

/// The buttons over the map: the next level, quests, the collections, the market and the settings.
class MapButtonsUIRoot : public UIRoot {
public:
    void DidPressNextLevel();
    void DidPressDailyQuests();
    void DidPressSettings();
    void DidPressMarket();
    void DidPressPatrons() { LoadScenePromise(SceneType::PatronUI); }
    void DidPressWorkers() { LoadScenePromise(SceneType::WorkerUI); }

private:
    Routine InitializeRoutine() override;
    bool IsVenueDone() const;
    void UpdateNextButton();
    void UpdateDailyQuestNotif();
    void UpdatePatronNotif();
    void UpdateWorkerNotif();

    std::vector<Ref<GameObject>> _nextLevelAvailableObjects;
    Ref<GameObject> _nextLevelLockedIcon;
    Ref<Label> _nextLevelVenueText;
    Ref<Label> _nextLevelLevelText;
    Ref<CountBadge> _dailyQuestNotif, _patronNotif, _workerNotif;

    // Both start at 0 and are left out of REFLECT below, unlike the references and the press
    // handlers, so they are plain run-time state.
    int _latestVenue = 0;
    int _latestLevel = 0;

    REFLECT(MapButtonsUIRoot, UIRoot, _nextLevelAvailableObjects, _nextLevelLockedIcon, _nextLevelVenueText,
            _nextLevelLevelText, _dailyQuestNotif, _patronNotif, _workerNotif, DidPressNextLevel, DidPressDailyQuests,
            DidPressSettings, DidPressMarket, DidPressPatrons, DidPressWorkers);
};

}  // namespace Fizzwick2
