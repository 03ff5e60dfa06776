#include "screens/collection/chests/ChestOpenUIRoot.h"

#include "commerce/analytics/AnalyticsController.h"
#include "framework/QuillManager.h"
#include "gamedata/chests/ChestDataController.h"
#include "screens/player/HeaderSignals.h"
#include "screens/player/PlayerScreenSignals.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ChestOpenUIRoot);

Routine ChestOpenUIRoot::InitializeRoutine() {
    if (const auto* data = SceneData<ChestRewardData>()) {
        _sceneDataDeferred = data->deferred;
        DrawResults(data->toReward);
    }
    Publish<HidePlayerHeader>();
    QuillManager::RegisterSequenceWindow(this);
    const bool isEmpty = _drawResults.empty();
    if (!isEmpty) AnimateNextChest();
    co_await NextFrame();
    if (isEmpty) Close();  // Only now is the root on the stack.
}

void ChestOpenUIRoot::DrawResults(const std::vector<ChestRewardQueueItem>& toReward) {
    for (const ChestRewardQueueItem& chest : toReward) {
        if (!IsKnown(chest.ChestType())) continue;
        const auto& result = _drawResults.emplace_back(ChestDataController::Get().DrawChest(chest.ChestType()));
        if (chest.ChestRewardType() != ChestRewardType::WeeklyChest) continue;

        int tokens = 0;
        for (const PatronDrawResult& award : result.tokenResults) tokens += award.tokens;
        AnalyticsController::Get().TriggerWeeklyChestOpened(result.type, result.coins, result.premium.value_or(0),
                                                            tokens);
    }
}

void ChestOpenUIRoot::AnimateNextChest() {
    if (_drawResults.empty()) return Close();
    _enumerateFrame->Initialize(_drawResults.front(), [this] { AnimateNextChest(); });
    _drawResults.pop_front();
    AudioManager::Get().PlayChestBGM();
}

bool ChestOpenUIRoot::TryCloseWindow() {
    if (!IsOnTop()) return false;
    _enumerateFrame->OnScreenTapped();
    return true;
}

void ChestOpenUIRoot::Close() {
    AudioManager::Get().StopChestBGM();
    Publish<ShowPlayerHeader>();
    _sceneDataDeferred.Resolve();
    QuillManager::RemoveSequenceWindow(this);
    UnloadToLastMarked();
    Publish<ChestSequenceFinished>();
    Publish(ForceAnimateResources{.overridePos = true, .pos = {0, 0}, .includeXP = true});
}

}  // namespace Fizzwick2
