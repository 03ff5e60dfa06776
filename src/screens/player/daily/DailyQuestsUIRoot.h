#pragma once

#include "engine/core/DateTime.h"
#include "gamedata/GameDataSignals.h"
#include "screens/player/PlayerScreenSignals.h"
#include "screens/player/daily/DailyQuestCells.h"
#include "ui/frames/WindowUIRoot.h"

namespace Fizzwick2 {

/// Today's quests, and the week's chests that their points open.
class DailyQuestsUIRoot : public WindowUIRoot {
public:
    void DidPressBack() override;

private:
    Routine InitializeRoutine() override;
    Routine Tick();
    void LoadDailyQuests();
    void LoadChestData();
    void ShowPoints(int points);
    Routine CountingUpPoints(ClaimedDailyQuest claim);
    void OpenChest(const ClaimWeeklyChest& chest);

    Ref<Label> _dailyTimer;
    Ref<Label> _weeklyTimer;
    std::vector<Ref<DailyQuestUIItem>> _questItems;
    std::vector<Ref<DailyQuestChest>> _chests;
    // The resets that the cells were loaded for.
    DateTime _nextDailyTime;
    DateTime _nextWeeklyTime;
    int _shownPoints = 0;
    RoutineHandle _tick;

    REFLECT(DailyQuestsUIRoot, WindowUIRoot, _dailyTimer, _weeklyTimer, _questItems, _chests);
};

}  // namespace Fizzwick2
