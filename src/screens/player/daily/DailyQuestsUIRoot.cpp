/*
 * Runs the window of daily quests and weekly chests. A routine that wakes once a second checks for
 * resets, reloads the cells when a reset date has moved, and writes both countdowns. Claiming a
 * quest sends points flying to a chest, counts the bars up, and then reloads the chest states.
 * Opening a chest marks it collected and hides the effects until the chest sequence has finished.
 */
#include "screens/player/daily/DailyQuestsUIRoot.h"

#include "engine/core/Format.h"
#include "framework/motion/Lerper.h"
#include "gamedata/stats/StatsDataController.h"
#include "online/OnlineSignals.h"
#include "online/TimeCheatPreventionController.h"
#include "screens/collection/chests/ChestRewardData.h"
#include "screens/player/HeaderSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr float CountUpSeconds = 0.15f;

StatsDataController& Stats() {
    return StatsDataController::Get();
}

}  // namespace

REGISTER_COMPONENT(DailyQuestsUIRoot);

Routine DailyQuestsUIRoot::InitializeRoutine() {
    Publish<HidePlayerInfo>();
    Publish<HideVenuePPExperience>();
    Receive<ClaimedDailyQuest>([this](const ClaimedDailyQuest& claim) { StartRoutine(CountingUpPoints(claim)); });
    Receive<ClaimWeeklyChest>(&DailyQuestsUIRoot::OpenChest);
    Receive<ChestSequenceFinished>([this] {
        for (const auto& chest : _chests) chest->ShowVFX();
    });
    // New online time can move the resets, so the tick starts over at once instead of sleeping out
    // its second.
    Receive<FetchedOnlineTimeSignal>([this] {
        Stats().TriggerOnFocusChecks();
        RestartRoutine(_tick, Tick());
    });
    Open();
    _tick = StartRoutine(Tick());
    co_await NextFrame();
}

Routine DailyQuestsUIRoot::Tick() {
    while (true) {
        // Both checks come before the dates are compared, so a reset that moves a date reloads the
        // cells in the same pass. The first pass loads them because the stored dates still have
        // their default values.
        Stats().ResetWeeklyQuestsCheck();
        Stats().ResetDailyQuestsCheck();
        if (_nextWeeklyTime != Stats().NextWeeklyResetDate() || _nextDailyTime != Stats().NextDailyResetDate()) {
            _nextWeeklyTime = Stats().NextWeeklyResetDate();
            _nextDailyTime = Stats().NextDailyResetDate();
            LoadDailyQuests();
            LoadChestData();
        }
        const DateTime now = TimeCheatPreventionController::Get().GetAdjustedTime();
        _dailyTimer->SetText(CountdownText(_nextDailyTime - now));
        _weeklyTimer->SetText(CountdownText(_nextWeeklyTime - now));
        co_await Seconds(1);
    }
}

void DailyQuestsUIRoot::LoadDailyQuests() {
    const auto quests = Stats().GetDailyQuests();
    // Cells without a quest are switched off: with three cells and two quests, the third one is
    // hidden.
    for (std::size_t slot = 0; slot < _questItems.size(); ++slot) {
        _questItems[slot]->Owner()->SetActive(slot < quests.size());
        if (slot < quests.size()) _questItems[slot]->LoadQuestData(Stats().DailyQuestDataForSaveID(quests[slot].Key()));
    }
}

void DailyQuestsUIRoot::LoadChestData() {
    const int points = Stats().CurrentWeeklyPoints();
    // The chests' needs add up. If they need 10, 20 and 30 points, they unlock at 10, 30 and 60,
    // so 35 points unlock the first two.
    int threshold = 0;
    for (int index = 0; index < std::ssize(_chests); ++index) {
        const WeeklyChestData& data = Stats().WeeklyChestDataForIndex(index);
        threshold += data.questPoints;
        _chests[index]->SetChest(index, data.type);
        _chests[index]->SetState(points >= threshold, Stats().WeeklyChestIsCollected(index));
    }
    ShowPoints(points);
}

// Pours the points through the chests in order. With needs of 10, 20 and 30, 35 points show as
// 10/10, 20/20 and 5/30. Once the points run out the remainder turns negative, and the clamp shows
// it as 0.
void DailyQuestsUIRoot::ShowPoints(int points) {
    _shownPoints = points;
    for (int index = 0; index < std::ssize(_chests); ++index) {
        const int needed = Stats().WeeklyChestDataForIndex(index).questPoints;
        _chests[index]->SetProgress(std::clamp(points, 0, needed), needed);
        points -= needed;
    }
}

Routine DailyQuestsUIRoot::CountingUpPoints(ClaimedDailyQuest claim) {
    // The points fly to the first locked chest, or to the first chest of all when none is locked.
    const auto filling = std::ranges::find_if(_chests, [](const auto& chest) { return !chest->GetUnlocked(); });
    const Ref<DailyQuestChest> chest = filling != _chests.end() ? *filling : _chests.front();
    const OnResourceEarned burst{true, ResourceType::QuestPoints, claim.amount, claim.buttonPosition,
                                 chest->GetPointsDestination()};
    Publish(burst);
    co_await burst.deferred;
    // Counting starts from the number shown when the icons land. The end is read again at every
    // step, so points from another claim made meanwhile are included.
    co_await Lerper::Lerping(this, CountUpSeconds, Curve::Linear, [this, start = _shownPoints](float progress) {
        ShowPoints(FloorToInt(Lerp<float>(start, Stats().CurrentWeeklyPoints(), progress)));
    });
    LoadChestData();
}

void DailyQuestsUIRoot::OpenChest(const ClaimWeeklyChest& chest) {
    // The load is refused while another chest's screen is on its way, and this chest then stays as it is.
    if (!LoadScenePromise(SceneType::ChestOpenUI, ChestRewardData({{chest.type, ChestRewardType::WeeklyChest}})))
        return;
    // Has to precede LoadChestData, which reads the collected flag back to draw the chest as
    // claimed.
    Stats().SetWeeklyChestCollected(chest.index, true);
    LoadChestData();
    for (const auto& cell : _chests) cell->HideVFX();
}

void DailyQuestsUIRoot::DidPressBack() {
    Publish<ShowPlayerInfo>();
    Close();
}

}  // namespace Fizzwick2
