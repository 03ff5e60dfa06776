/*
 * Runs the map's arrival checks as one long routine, each awaited before the next begins. The
 * queued rewards and unlocks come first, then the XP and PP counts, then the dialogue and the age
 * prompt, and last either the tutorial or the login bonus. A step that finds nothing queued
 * returns early. CheckInputLock is repeated along the way, because a step that needs an answer
 * from the player lifts the lock.
 */
#include "screens/map/world/MapCheckSequence.h"

#include "framework/scenes/SceneRoot.h"
#include "guidance/dialogue/DialogueSignals.h"
#include "guidance/dialogue/LevelProgressionController.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "persistence/PlayerDataController.h"
#include "screens/collection/chests/ChestRewardData.h"
#include "screens/level/LevelScreenSignals.h"
#include "screens/map/PopupSignals.h"
#include "screens/player/HeaderSignals.h"
#include "screens/player/prompts/AgePromptSceneData.h"

namespace Fizzwick2 {

namespace {

/// Keeps the player from wandering off before a map tutorial. Whatever needs an answer unlocks again.
void CheckInputLock() {
    auto& tutorial = TutorialTriggerController::Get();
    if (tutorial.HasActiveMapTutorial()) tutorial.EnableMapPleaseWait(true);
}

void UnlockInput() {
    TutorialTriggerController::Get().EnableMapPleaseWait(false);
}

template <class Request>
Promise Ask(Request request = {}) {
    // Receiver and caller must share the deferred, since the awaited promise completes only when
    // the receiver resolves the one it was sent.
    MessageBroker::Publish(request);
    return request.deferred;
}

/// Whatever the player opened over the map in the meantime goes first, so that nothing comes up underneath it.
Wait Uncovered(const Ref<Component>& map) {
    return Until([root = SceneRoot::Of(*map)] { return root->IsUncovered(); });
}

Routine BeginQueueStep() {
    co_await NextFrame();
    MessageBroker::Publish<UpdateResourceEvent>();
}

Routine CheckPatronRewards() {
    co_await BeginQueueStep();
    auto& player = PlayerDataController::Get();
    if (!player.HasPatronRewardQueued()) co_return;
    const Promise shown = Ask(ShowPatronReward{.rewardList = player.PatronRewardQueue()});
    // Cleared before the wait, so that a routine cut short while the screen is up does not leave
    // the same rewards queued for the next visit.
    player.ClearPatronRewardQueue();
    co_await shown;
}

Routine CheckWorkerUnlocks() {
    co_await BeginQueueStep();
    auto& player = PlayerDataController::Get();
    if (!player.HasWorkerUnlockQueued()) co_return;
    // A local, so that begin and end below belong to the same container.
    const auto queue = player.WorkerUnlockQueue();
    const Promise shown = Ask(ShowWorkerUnlock{.workerQueue = {queue.begin(), queue.end()}});
    player.ClearWorkerUnlockQueue();
    co_await shown;
}

Routine CheckChestRewards() {
    co_await BeginQueueStep();
    auto& player = PlayerDataController::Get();
    if (!player.HasChestRewardQueued()) co_return;
    const ChestRewardData chests(player.ChestRewardQueue());
    const Promise loaded = SceneBehaviour::LoadScenePromise(SceneType::ChestOpenUI, chests);
    if (!loaded) co_return;  // Other chests are being opened; these keep for the next visit.
    UnlockInput();
    // Only after the load was accepted, for the early return above relies on the queue being
    // untouched.
    player.ClearChestRewardQueue();
    if (co_await loaded) co_await chests.deferred;
}

Routine CheckMapDialogue(Ref<Component> map) {
    if (!LevelProgressionController::Get().HasDialogue(DialogueTrigger::WorldMapLoaded)) co_return;
    UnlockInput();
    const Deferred completed;
    // Subscribed before the signal goes out, so that a dialogue that completes at once is not
    // missed.
    map->Receive<OnDialogueCompleted>([completed] { completed.Resolve(); });
    MessageBroker::Publish(DialogueStartSignal{DialogueTrigger::WorldMapLoaded});
    co_await completed;
}

Routine CheckAgePrompt() {
    if (!OnBoardingController::Get().CanAskForAge() || PlayerDataController::Get().IsPlayerAgeSet()) co_return;
    UnlockInput();
    const AgePromptSceneData prompt;
    if (co_await SceneBehaviour::LoadScenePromise(SceneType::AgePromptUI, prompt)) co_await prompt.loadSequencePromise;
}

}  // namespace

// The unnamed arrival still matters: the coroutine keeps its parameters until it is destroyed, so
// the Arrival lives through every wait, whichever exit is taken.
Routine OnLoadCheckSequence(Ref<Component> map, OnMapLoadChecks checks, std::unique_ptr<Arrival> /*arrival*/) {
    co_await NextFrame();
    CheckInputLock();
    co_await Uncovered(map);
    co_await CheckPatronRewards();
    co_await Uncovered(map);
    co_await CheckWorkerUnlocks();
    co_await Uncovered(map);
    co_await CheckChestRewards();
    CheckInputLock();
    co_await Uncovered(map);
    co_await Ask<AnimateXPEvent>();
    CheckInputLock();
    co_await Uncovered(map);
    co_await Ask<AnimatePPEvent>();
    CheckInputLock();
    MessageBroker::Publish<ForceAnimateResources>();
    CheckInputLock();
    co_await Uncovered(map);
    co_await CheckMapDialogue(map);
    co_await Uncovered(map);
    co_await CheckAgePrompt();

    // A map tutorial ends the sequence here, so the login bonus and the level upgrades are skipped
    // on that visit.
    if (auto& tutorial = TutorialTriggerController::Get(); tutorial.HasActiveMapTutorial()) {
        tutorial.TryTriggerMapLoadedTutorial();
        co_return;
    }
    co_await NextFrame();
    co_await Uncovered(map);
    co_await Ask<CheckLoginBonus>();
    if (checks.openLevelUpgrades)
        MessageBroker::Publish(DidPressLevelDetailsUpgrades{checks.venue, checks.upgradesToShow});
}

}  // namespace Fizzwick2
