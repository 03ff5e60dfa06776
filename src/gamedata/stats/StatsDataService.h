#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "framework/services/DataService.h"
#include "gamedata/login/LoginBonusRewardList.h"
#include "gamedata/quests/QuestData.h"

namespace Fizzwick2 {

/// Holds the quest and login tables, times the play, and starts a new day when the game comes back to the front.
class StatsDataService : public DataService {
public:
    void Initialize() override;
    void InitializeWithOnlineDependencies(bool /*isOnline*/) override { _isInitialized = true; }
    void Check() const override;

protected:
    void OnApplicationFocus(bool focused) override;

private:
    friend class StatsDataController;

    /// By venue index.
    std::vector<Asset<VenueQuestDataList>> _venueQuest;
    Asset<DailyQuestDataList> _dailyQuestList;
    Asset<WeeklyChestList> _weeklyChestList;
    Asset<LoginBonusRewardList> _loginDefaultRotation;

    /// When the current period of play began, on the device's clock.
    DateTime _playTimeStart;
    bool _isInitialized = false;

    REFLECT(StatsDataService, DataService, _venueQuest, _dailyQuestList, _weeklyChestList, _loginDefaultRotation);
};

}  // namespace Fizzwick2
