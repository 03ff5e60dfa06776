/*
 * Checks the order in which the map presents what a level left behind, from new patrons to the
 * upgrades, and what may hold that sequence up. The listeners add a name to one shared list as
 * each signal arrives, so the list gives both the order and the number of times. They have to be
 * in place before the signal that starts the checks.
 */
#include "framework/NavigationSignals.h"
#include "gamedata/patrons/PatronDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/tutorial/ITutorialOverlay.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "play/map/MapFixture.h"
#include "screens/level/LevelScreenSignals.h"
#include "screens/map/PopupSignals.h"
#include "screens/player/PlayerScreenSignals.h"
#include "stations/dragdrop/TouchManager.h"

namespace Fizzwick2 {
namespace {

using testing::ElementsAre;

class CheckSequence : public Testing::MapFixture {
protected:
    template <class Signal>
    void Note(std::string name) {
        // The name is copied into the handler, which lives on after this call.
        On<Signal>([this, name] { _shown.push_back(name); });
    }

    static void QueueChest() {
        Player().SaveData().AddToChestRewardQueue({ChestType::Wooden, ChestRewardType::LevelReward});
    }

    /// Taps whatever the screens offer until the step has come.
    void TapUntil(const std::string& step) {
        // Looks again in each round, since a button may be absent or covered while screens change.
        // It gives up after 200 rounds, at least 80 seconds of play.
        for (int tap = 0; tap < 200 && std::ranges::count(_shown, step) == 0; ++tap) {
            for (const char* button : {"Continue", "LevelUpUI/Collect", "Vault"}) {
                if (const auto seen = Drive::FindTarget(button); seen && !seen->IsCovered())
                    _driver->Tap(seen->rect.Center());
            }
            Play("wait 0.4");
        }
    }

    std::vector<std::string> _shown;
};

TEST_F(CheckSequence, ShowsAllThatALevelLeftInOrderAndOnce) {
    // Starts in the level and not on the map, so that everything is queued before the map runs its
    // checks.
    LaunchAt("1:12");
    PatronDataController::Get().UnlockPatronWithSaveKey("glar");
    PatronDataController::Get().QueuePatronWithSaveKey("glar");
    WorkerDataController::Get().QueueWorkerWithWorkerId(WorkerId{1});
    QueueChest();
    // Read before the reward, which is then exactly the experience that the player and the venue
    // each lack for their next level.
    const LevelExpInfo player = Player().CurrentPlayerLevelInfo(), venue = Venues().VenueLevelInfo(0);
    Player().EarnReward(0,
                        ResourceReward(0, 0, 0, player.NextLevelRequirement() - player.CurrentExperience(),
                                       venue.NextLevelRequirement() - venue.CurrentExperience()),
                        false);

    Note<ShowPatronReward>("patron");
    Note<ShowWorkerUnlock>("worker");
    Note<ChestSequenceFinished>("chest");
    Note<ShowPlayerLevelUp>("player level");
    Note<ShowVenueLevelUp>("venue level");
    Note<CheckLoginBonus>("login");
    Note<DidPressLevelDetailsUpgrades>("upgrades");
    MessageBroker::Publish(EnterMapSignal{{.openLevelUpgrades = true, .upgradesToShow = UpgradesToShow::Furnishings}});
    Play("wait 0.1; loaded; wait 8");
    // Nothing has been tapped in these 8 seconds, so the worker has to wait until the patron is
    // dismissed.
    EXPECT_THAT(_shown, ElementsAre("patron"));
    TapUntil("upgrades");
    EXPECT_THAT(_shown, ElementsAre("patron", "worker", "chest", "player level", "venue level", "login", "upgrades"));
    Play("until FurnishingsTab/Selected");

    // The second visit finds the queues used up and asks for no upgrades, so the login check alone
    // comes again.
    _shown.clear();
    MessageBroker::Publish(EnterGameSignal{0, 0});
    Play("wait 0.1; loaded");
    MessageBroker::Publish(EnterMapSignal{});
    Play("wait 0.1; loaded; wait 2");
    EXPECT_THAT(_shown, ElementsAre("login"));
}

TEST_F(CheckSequence, WaitsForAScreenThatThePlayerOpenedFirst) {
    Arrive();
    PatronDataController::Get().UnlockPatronWithSaveKey("glar");
    PatronDataController::Get().QueuePatronWithSaveKey("glar");
    Note<ShowPatronReward>("patron");
    Note<CheckLoginBonus>("login");
    Play("tap Quests; wait 1");
    MessageBroker::Publish(OnMapLoadChecks{});
    Play("wait 2");
    EXPECT_THAT(_shown, testing::IsEmpty());

    // No new signal is sent: the checks asked for while the quests were open go on by themselves
    // once they close.
    Play("back; wait 1");
    EXPECT_THAT(_shown, ElementsAre("patron"));
    TapUntil("login");
}

TEST_F(CheckSequence, APendingTutorialLetsChestsAndTheAgePromptBeAnsweredAndThenTakesOver) {
    // Claims that a map tutorial is pending but not running, and notes when it is started.
    // Returning true tells the caller that it did start.
    struct PendingTutorial : Object, ITutorialOverlay {
        bool TutorialRunning() const override { return false; }
        bool HasActiveMapTutorial() const override { return true; }
        bool TryTriggerMapLoadedTutorial() override { return started = true; }
        bool started = false;
    } tutorial;
    Arrive();
    TutorialTriggerController::Get().InitializeTutorialOverlay(&tutorial);
    QueueChest();
    // An age of 0 counts as not set, which brings up the prompt.
    Player().SetPlayerAge(0);
    Note<ChestSequenceFinished>("chest");
    Note<CheckLoginBonus>("login");
    Note<DidPressLevelDetailsUpgrades>("upgrades");

    MessageBroker::Publish(OnMapLoadChecks{.openLevelUpgrades = true});
    Play("until Vault");
    EXPECT_TRUE(TouchManager::AllowsCategory(""));
    TapUntil("chest");
    Play("until AgeOK; wait 0.5; tap Older; tap AgeOK; wait 1");
    EXPECT_TRUE(Player().IsPlayerAgeSet());
    EXPECT_TRUE(tutorial.started);
    // The login check and the upgrades asked for above are left out once the tutorial has started.
    EXPECT_THAT(_shown, ElementsAre("chest"));
}

}  // namespace
}  // namespace Fizzwick2
