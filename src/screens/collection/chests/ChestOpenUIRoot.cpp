/*
 * Draws the results of all the chests handed over in the scene data before showing one, then plays
 * them in turn. AnimateNextChest gives the front result to _enumerateFrame together with a
 * callback to itself, so the chain runs until _drawResults is empty and Close ends it. The back
 * key goes to the same frame as a tap.
 */
#include "screens/collection/chests/ChestOpenUIRoot.h"

#include "commerce/analytics/AnalyticsController.h"
#include "framework/QuillManager.h"
#include "gamedata/chests/ChestDataController.h"
#include "screens/player/HeaderSignals.h"
#include "screens/player/PlayerScreenSignals.h"
#include "ui/audio/AudioManager.h"

namespace Fizzwick2 {
namespace {

void ReportWeeklyChest(const ChestDrawResult& result) {
    int tokens = 0;
    for (const PatronDrawResult& award : result.tokenResults) tokens += award.tokens;
    AnalyticsController::Get().TriggerWeeklyChestOpened(result.type, result.coins, result.premium.value_or(0), tokens);
}

}  // namespace

REGISTER_COMPONENT(ChestOpenUIRoot);

Routine ChestOpenUIRoot::InitializeRoutine() {
    if (const auto* data = SceneData<ChestRewardData>()) {
        _sceneDataDeferred = data->deferred;
        DrawResults(data->toReward);
    }
    Publish<HidePlayerHeader>();
    QuillManager::RegisterSequenceWindow(this);
    // Read before AnimateNextChest, which pops a result. With a single chest the deque is already
    // empty afterwards, and a test made then would close the screen during its show. Missing scene
    // data also counts as empty.
    const bool isEmpty = _drawResults.empty();
    if (!isEmpty) AnimateNextChest();
    co_await NextFrame();
    if (isEmpty) Close();  // Only now is the root on the stack.
}

void ChestOpenUIRoot::DrawResults(std::vector<ChestRewardQueueItem> toReward) {
    // Unknown chests leave toReward itself, not just the list of types, because the loop below
    // pairs toReward[i] with results[i].
    std::erase_if(toReward, [](const ChestRewardQueueItem& chest) { return !IsKnown(chest.ChestType()); });
    std::vector<ChestType> types;
    for (const ChestRewardQueueItem& chest : toReward) types.push_back(chest.ChestType());
    const auto results = ChestDataController::Get().DrawChests(types);
    _drawResults.assign(results.begin(), results.end());

    for (std::size_t i = 0; i < results.size(); ++i) {
        if (toReward[i].ChestRewardType() == ChestRewardType::WeeklyChest) ReportWeeklyChest(results[i]);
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

// Gives back what InitializeRoutine took: the header and the place in QuillManager.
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
