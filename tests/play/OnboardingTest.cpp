/*
 * Leads a new player through the onboarding by following its lessons move by move, and checks that
 * no disturbance on the way leaves the player stuck. The first fixture takes a condition to stop
 * at and some mischief to do before each move, such as a kill, a lost level or a stray touch. The
 * second begins on the map at a later level, with one lesson marked as unseen, and follows that
 * lesson to its end. Both read the progress afresh from the controllers between moves.
 */
#include <random>
#include <set>

#include <fmt/ranges.h>

#include "drive/autoplay/Newcomer.h"
#include "gamedata/venues/VenueDataController.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/TutorialHooks.h"
#include "guidance/onboarding/OnBoardingController.h"
#include "guidance/tutorial/TutorialOverlay.h"
#include "level/LevelSignals.h"
#include "level/patrons/PatronManager.h"
#include "persistence/PlayerDataController.h"
#include "stations/dragdrop/TouchManager.h"
#include "support/GameTest.h"
#include "support/ServicesTest.h"

namespace Fizzwick2 {
namespace {

using enum FW2OnBoardingStep;

class Onboarding : public Testing::GameTest {
protected:
    void SetUp() override { Launch({.framesPerSecond = 30}); }

    // Empty while the game is still starting, as after a kill. An empty optional equals no step
    // and is less than any, so comparisons with the result need no check of their own.
    static std::optional<FW2OnBoardingStep> Step() {
        return Drive::HasArrived() ? std::optional(OnBoardingController::Get().CurrentStep()) : std::nullopt;
    }

    // An overlay can be present without a step, so its presence alone does not mean a lesson. Null
    // if none is under way.
    static const TutorialData* Lesson() {
        for (const Ref<TutorialOverlay>& overlay : Scenes::FindAll<TutorialOverlay>()) {
            if (overlay->CurrentStep()) return overlay->CurrentStep();
        }
        return nullptr;
    }

    /// Follows the lessons, doing `mischief` before every move.
    void FollowUntil(
        const std::function<bool()>& isDone, const std::function<void()>& mischief = [] {}) {
        // The limit turns a player who is stuck into a failure that names the last move, instead
        // of a test that runs on for ever.
        constexpr int MostMoves = 3000;
        std::string last;
        for (int move = 0; move < MostMoves && !isDone(); ++move) {
            mischief();
            last = Drive::FollowOnce(*_driver);
        }
        // ASSERT leaves just this helper; the test that called it goes on.
        ASSERT_TRUE(isDone()) << "stuck at: " << last;
    }
    static bool IsFree() { return Step() == DavezizeFreeControlStart; }
};

TEST_F(Onboarding, WhoeverFollowsTheHandPassesEveryStepAndEveryLaterLesson) {
    std::set<FW2OnBoardingStep> steps;
    FollowUntil(IsFree, [&] { steps.insert(Step().value_or(NewInstall)); });
    // The walk stops before the final step is noted, so the set holds the steps ahead of it. With
    // steps numbered from zero, its size equals the final step's number if none was skipped: a
    // final 3 needs 0, 1 and 2.
    EXPECT_EQ(steps.size(), static_cast<int>(DavezizeFreeControlStart));
    EXPECT_EQ(VenueDataController::Get().FurthestLevelCompleted(0), 6);
    EXPECT_TRUE(Drive::Follow(*_driver, 14, 3600));

    std::vector<std::string> lessonStarts;
    for (const std::string& line : Testing::ReadAnalyticsLines()) {
        const Drive::Json event = Drive::Json::parse(line);
        const std::string id = event.value("id", "");
        if (event["event"] == "design" && id.starts_with("Tutorial:")) lessonStarts.push_back(id);
    }
    EXPECT_GE(lessonStarts.size(), 10u);
    // The set drops repetitions, so equal sizes mean that no lesson was started twice.
    EXPECT_EQ(std::set(lessonStarts.begin(), lessonStarts.end()).size(), lessonStarts.size())
        << fmt::format("{}", fmt::join(lessonStarts, " "));
}

TEST_F(Onboarding, AKillAfterEveryStepLosesNone) {
    FW2OnBoardingStep reached = NewInstall;
    FollowUntil(IsFree, [&] {
        // Also returns while the game is starting, as an empty step is less than any other. Each
        // newly reached step therefore brings one kill.
        if (Step() <= reached) return;
        reached = *Step();
        // The step has this tenth of a second to be saved; what is not on disk by then is lost
        // with the kill.
        _driver->Wait(0.1f);
        _driver->Restart(Drive::Driver::Ending::Kill);
        Play("loaded");
        EXPECT_GE(Step(), reached);
    });
}

TEST_F(Onboarding, LosingEveryLevelOnceIsNoDeadEnd) {
    std::set<int> lost;
    FollowUntil(IsFree, [&] {
        // Interferes only inside a level and outside its lessons.
        if (!Step() || Lesson() || !Sees("Hud/Pause")) return;
        const int level = VenueDataController::Get().FurthestLevelCompleted(0);
        if (lost.contains(level)) return;
        Object listener;
        MessageBroker::Receive<ResultsStartSignal>(&listener, [&](const ResultsStartSignal&) { lost.insert(level); });
        // Doing nothing loses the level. The wait also ends when a lesson or a dialogue asks for
        // the player; the level is then not yet in the set and is tried again before a later move.
        _driver->WaitUntil([&] { return lost.contains(level) || Lesson() || Sees("DialogueOverlay/Line"); }, 400);
    });
    EXPECT_GE(lost.size(), 6);
}

TEST_F(Onboarding, AWrongTouchBeforeEveryRightOneDoesNoHarm) {
    // A fixed seed gives the same row of numbers on every run, so a failure can be repeated.
    std::mt19937 dice(7);
    const auto anywhere = [&] { return Vec2(dice() % Screen::Width(), dice() % Screen::Height()); };
    FollowUntil(IsFree, [&] {
        if (!Lesson()) return;
        _driver->Tap(anywhere());
        _driver->Drag(anywhere(), anywhere());
        _driver->Wait(0.3f);
    });
}

TEST_F(Onboarding, PumpingEveryTubOutOfTurnDoesNoHarm) {
    FollowUntil(IsFree, [&] {
        if (!Lesson()) return;
        for (const char* tub : {"RedTub", "YellowTub", "BlueTub"}) {
            // A tub whose button cannot be found at the moment is passed over.
            if (const auto pump = Drive::FindTarget(fmt::format("{}/Refill/RefillButton", tub))) {
                _driver->Tap(pump->rect.Center());
            }
        }
    });
}

TEST_F(Onboarding, LeavingInTheMiddleOfALessonSwitchesSavingAndTouchesBackOn) {
    FollowUntil([] { return Step() == DavezizeT2Done && Scenes::IsLoaded("Map") && Lesson(); });
    // Enters the level while the lesson on the map is still open, so nothing has finished it in
    // the usual way.
    MessageBroker::Publish(EnterGameSignal{0, 1});
    Play("wait 1; loaded; wait 3");
    EXPECT_TRUE(TouchManager::AllowsCategory("redtub"));

    // Reckoned before the coins are earned. They can be there after the kill only if saving was on
    // again, since the restarted game has nothing but its saved data.
    const int coins = PlayerDataController::Get().Coins() + 777;
    PlayerDataController::Get().EarnCoins(777);
    PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
    Play("wait 1");
    _driver->Restart(Drive::Driver::Ending::Kill);
    Play("loaded");
    EXPECT_EQ(PlayerDataController::Get().Coins(), coins);
}

/// A player who has come as far as a lesson's level, and has not yet seen the lesson.
class LaterLesson : public Testing::GameTest {
protected:
    /// Plays the level; `hire` runs just before it loads.
    void Reach(
        const char* key, int level, const std::function<void()>& hire = [] {}) {
        // Kept for IsCompleted, which looks for the same lesson later on.
        _key = key;
        LaunchAt(fmt::format("map:1:{}", level));
        // The lesson is struck from the completed ones, saved, and read back by a fresh start, so
        // that the game comes up as if it had not been shown.
        std::erase(PlayerDataController::Get().PlayerTutorialData().CompletedTutorials(), key);
        PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
        Play("wait 1");
        _driver->Restart(Drive::Driver::Ending::Kill);
        Play("loaded; wait 6");
        hire();
        // The level is counted from one and the signal from zero: level 20 is sent as 19.
        MessageBroker::Publish(EnterGameSignal{0, static_cast<std::uint16_t>(level - 1)});
        Play("wait 1; loaded");
    }

    /// Follows the lesson, once it has begun, to its end.
    void FollowToTheEnd() {
        // Noted separately, because a lesson marked as completed without having appeared would
        // otherwise pass.
        bool shown = false;
        std::string last;
        for (int move = 0; move < 100 && !IsCompleted(); ++move) {
            shown |= Drive::IsInLesson();
            last = Drive::FollowOnce(*_driver);
        }
        EXPECT_TRUE(shown);
        EXPECT_TRUE(IsCompleted()) << "stuck at: " << last;
    }

    bool IsCompleted() const {
        return std::ranges::count(PlayerDataController::Get().PlayerTutorialData().CompletedTutorials(), _key) > 0;
    }

    // Needs a loaded level, since it takes the first patron manager without looking whether there
    // is one.
    static int CoinsOnTheCounter() { return Scenes::FindAll<PatronManager>().front()->ActivePaymentCount(); }

private:
    std::string _key;
};

TEST_F(LaterLesson, TheTallFlasksBeyondTheFirstWalkCanBeFollowedToTheirEnd) {
    Reach("P19", 20);
    FollowToTheEnd();
}

TEST_F(LaterLesson, AWorkerWhoCollectsLeavesTheCoinsThatALessonAsksToTap) {
    Reach("P21", 22, [] {
        auto& workers = WorkerDataController::Get();
        workers.AddWorker("tere");
        if (!workers.AbilityIsActive(WorkerAbility::Collector)) workers.AddWorkerAbility(WorkerAbility::Collector, 0);
    });
    // Short slices, so that the loop stops while the first payment is still lying on the counter.
    for (int slice = 0; slice < 400 && CoinsOnTheCounter() == 0; ++slice) Play("autoplay 4 0.1");
    // Four piles at once are hard to come by on cue; the counter's own signal stands in for them.
    MessageBroker::Publish(TableFullWithPaymentsSignal{});
    Play("wait 5");
    ASSERT_TRUE(Drive::IsInLesson());
    // The worker has had five seconds to collect; the coins must still be there for the player to
    // tap.
    EXPECT_GT(CoinsOnTheCounter(), 0);
    FollowToTheEnd();
}

}  // namespace
}  // namespace Fizzwick2
