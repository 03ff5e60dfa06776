/*
 * Plays short levels through the LevelTest harness to check how thieves and loiterers arrive, act
 * and are driven off. A test composes level text with the script helpers, opens it, serves patrons
 * to put coins on the counter, then advances time in steps chosen around the script's waitingTime
 * of 3 and actionInterval of 5. Outcomes are read from the day's tallies, the counter's seats and
 * the session's experience. Worker abilities go into _prepare, which has to be set before Open.
 */
#include "framework/pools/ObjectRecycler.h"
#include "guidance/TutorialHooks.h"
#include "guidance/TutorialSignals.h"
#include "guidance/tutorial/ITutorialOverlay.h"
#include "guidance/tutorial/TutorialTriggerController.h"
#include "level/LevelTest.h"
#include "level/LevelTriggers.h"
#include "level/obstacles/Loiterer.h"
#include "level/obstacles/Thief.h"
#include "stations/StationSignals.h"

namespace Fizzwick2 {
namespace {

constexpr float FaceHeight = 1.3f;

class ObstacleTest : public LevelTest {
protected:
    // The prefix ends in a comma, so the script passed in has to continue the level text with
    // further keys, as Barts does.
    static std::string WithThief(const std::string& script) {
        return "obstacles: [{at: 0, obstacle: Thief, xpGiven: 4, waitingTime: 3, actionInterval: 5}], " + script;
    }
    // Every entry leaves a comma behind it, so the list ends in one: two loiterers give "[{...},
    // {...}, ]", which the level text allows.
    static std::string Loiterers(int count) {
        std::string events;
        for (int i = 0; i < count; ++i) events += "{at: 0, obstacle: Loiterer, xpGiven: 4}, ";
        return fmt::format("obstacles: [{}]", events);
    }
    // Returns at once if such an obstacle is already present. With several in the scene it picks
    // the first one found.
    template <class Obstacle>
    Ref<Obstacle> Await() {
        WaitFor([] { return !Scenes::FindAll<Obstacle>().empty(); });
        return Scenes::FindAll<Obstacle>().front();
    }
    static int Thefts() { return TallyOf(Day().ObstacleSuccessDict(), Constants::OBSTACLE_THIEF); }
    static int Foiled(int obstacle) { return TallyOf(Day().ObstacleFoiledDict(), obstacle); }
    static int Experience() { return Session()->Level().resultData->PatronGivenXP(); }
};

TEST_F(ObstacleTest, AThiefTakesAPileComesBackAndIsChasedOffByATapOnTheNext) {
    Open(WithThief(Barts(2)));
    ServeFully(NextPatron());
    const Ref<Thief> thief = Await<Thief>();
    // Just past the waitingTime of 3, so this tap comes too late: the thief leaves, but the theft
    // still counts and the first seat is freed.
    Wait(3.3f);
    Tap(thief, FaceHeight);
    WaitFor([&] { return !thief; });
    EXPECT_EQ(Thefts(), 1);
    EXPECT_EQ(Counter()->CountOccupiedSeats(), 1);

    const Ref<Payment> pile = ServeFully(NextPatron());
    Await<Thief>();
    // While a thief is at the pile, a tap on the coins drives him off instead of collecting them,
    // hence no payment yet.
    Tap(pile);
    EXPECT_EQ(Day().Payments(), 0);
    EXPECT_EQ(Foiled(Constants::OBSTACLE_THIEF), 1);
    // Three for each patron served, the robbed one included, and the thief's xpGiven of 4.
    EXPECT_EQ(Experience(), 3 + 3 + 4);
    // Longer than waitingTime and actionInterval together (3 + 5), so a thief who still meant to
    // return would have taken the pile by now.
    Wait(12);
    Tap(pile);
    EXPECT_EQ(Day().Payments(), 6);
}

TEST_F(ObstacleTest, AThiefWaitsOutALessonThatKeepsThePlayersHandsFromHim) {
    struct Lesson : Object, ITutorialOverlay {
        bool TutorialRunning() const override { return running; }
        bool running = true;
    } lesson;
    Open(WithThief(Barts(1)));
    ServeFully(NextPatron());
    // The controller is handed the address of a local, so the overlay is deactivated before the
    // test returns.
    TutorialTriggerController::Get().InitializeTutorialOverlay(&lesson);
    Await<Thief>();
    Wait(10);
    EXPECT_EQ(Thefts(), 0);

    lesson.running = false;
    // Shorter than the waitingTime of 3: the thief's wait is not started afresh when the lesson
    // ends.
    Wait(1.5f);
    EXPECT_EQ(Thefts(), 1);
    TutorialTriggerController::Get().DeactivateTutorialOverlay();
}

TEST_F(ObstacleTest, ATheftLosesALevelThatForbidsItUnlessThePileIsCollectedDuringTheSnatch) {
    Open(WithThief("failConditions: [CoinsStolen], " + Barts(1)));
    const Ref<Payment> pile = ServeFully(NextPatron());
    Await<Thief>();
    Wait(3.3f);
    // Called directly because a Tap would be spent on the thief. At 3.3 seconds his wait is over
    // but the theft is not yet counted, so the coins still go to the player.
    pile->CollectPayment();
    Wait(3);
    EXPECT_EQ(Day().Payments(), 6);
    EXPECT_EQ(Thefts(), 0);
    EXPECT_EQ(_results->Count(), 0);

    // The same level again with nobody stepping in, to show that the theft alone loses it.
    Replay();
    ServeFully(NextPatron());
    EXPECT_THAT(AwaitResults().resultStats->FailedConditions(), testing::ElementsAre(LevelFailType::CoinsStolen));
}

TEST_F(ObstacleTest, AThiefDoesNotFollowARecycledPileToAnotherSeat) {
    Open(WithThief(Barts(2)));
    WaitFor([this] { return WaitingPatrons().size() == 2; });
    // With the rest of its pool out of the way, the first pile is the next one too.
    for (int i = 0; i < 3; ++i) ObjectRecycler::Spawn(RecyclableID::Payment);
    const Ref<Payment> pile = ServeFully(NextPatron());
    Wait(0.5f);
    pile->CollectPayment();
    // An assertion, since comparing positions proves nothing unless the second patron's coins
    // really reuse the first pile's object.
    ASSERT_EQ(ServeFully(NextPatron()), pile);
    EXPECT_EQ(Await<Thief>()->Owner()->Position(), pile->Owner()->Position());
}

TEST_F(ObstacleTest, TheTutorialsThiefWaitsAtHisBaitUntilHeIsTapped) {
    _prepare = [this] { _workers.AddWorkerAbility(WorkerAbility::Collector, 0); };
    Open(Barts(1));
    const Heard<TutorialThiefSpawnedSignal> spawned;
    // The script has no obstacles; this signal, sent before there are any coins, is what brings
    // the thief.
    Component::Publish(TutorialThiefPrep{});
    Tap(ServeFully(NextPatron()));
    const Ref<Thief> thief = Await<Thief>();
    Component::Publish(TutorialStopAllThiefTimers{});
    Wait(10);
    EXPECT_EQ(spawned.Count(), 1);
    EXPECT_EQ(Counter()->ActivePaymentCount(), 1);

    Tap(thief, FaceHeight);
    // Nothing at 2.5 seconds and six coins at 3.5 bracket the time the collecting worker needs
    // once the thief is gone.
    Wait(2.5f);
    EXPECT_EQ(Day().Payments(), 0);
    Wait(1);
    EXPECT_EQ(Day().Payments(), 6) << "the worker who collects takes over";
}

TEST_F(ObstacleTest, ALoitererHoldsASeatUntilTappedAndIsKickedOnlyOnce) {
    Open("failConditions: [WastedItem], " + Loiterers(2));
    const Heard<LoitererSpawnedSignal> seated;
    WaitFor([&] { return seated.Count() == 2; });
    EXPECT_EQ(Counter()->CountOccupiedSeats(), 2);

    const Ref<Loiterer> tapped = Await<Loiterer>();
    Tap(tapped, FaceHeight);
    Tap(tapped, FaceHeight);
    EXPECT_EQ(Counter()->CountOccupiedSeats(), 1);
    // Fails the level, which clears the other loiterer too. He is tallied as foiled but gives no
    // experience, so the total stays at 4 and not 8.
    Component::Publish(ItemWastedTrigger{});
    EXPECT_EQ(Foiled(Constants::OBSTACLE_LOITERER), 2);
    EXPECT_EQ(Experience(), 4);
    WaitFor([] { return Scenes::FindAll<Loiterer>().empty(); });
}

TEST_F(ObstacleTest, ABouncerTurnsAwayOnlySoMany) {
    _prepare = [this] { _workers.AddWorkerAbility(WorkerAbility::Bouncer, 2); };
    Open(Loiterers(3));
    Wait(1);
    EXPECT_EQ(Scenes::FindAll<Loiterer>().size(), 1u);
}

TEST_F(ObstacleTest, ResumingSendsNoSecondThiefPastTheBouncer) {
    _prepare = [this] { _workers.AddWorkerAbility(WorkerAbility::Bouncer, 1); };
    Open(WithThief(Barts(1)));
    // If resuming queued the thief again, the bouncer would have used up his single refusal on the
    // first and the second would get in.
    Pause();
    Resume();
    ServeFully(NextPatron());
    Wait(3);
    EXPECT_EQ(Session()->Level().untrackedStats.obstaclesPrevented, 1);
    EXPECT_TRUE(Scenes::FindAll<Thief>().empty());
}

TEST_F(ObstacleTest, APauseFreezesEverything) {
    Open(WithThief("limit: Time, limitValue: 90, " + Barts(3)));
    WaitFor([this] { return WaitingPatrons().size() == 3; });
    ServeFully(NextPatron());
    ServeFully(NextPatron());
    Await<Thief>();
    Play("back; wait 0.1");

    // Listens only from here on, so the signals of the two sales before the pause are not counted.
    const Heard<ComboSignal> combo;
    const float timer = Session()->Level().timer;
    const float patience = NextPatron()->Patience();
    Wait(10);
    // Exact comparison of floats is intended: a frozen clock must not advance by even one frame.
    EXPECT_EQ(Session()->Level().timer, timer);
    EXPECT_EQ(NextPatron()->Patience(), patience);
    EXPECT_EQ(Counter()->ActivePaymentCount(), 2);
    EXPECT_EQ(combo.Count(), 0);

    Resume();
    Wait(5);
    EXPECT_EQ(Thefts(), 1);
}

}  // namespace
}  // namespace Fizzwick2
