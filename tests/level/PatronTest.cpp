/*
 * Follows patrons from loading and seating through waiting, being served and paying, to leaving.
 * Tests open a level from script text and act through the harness, through published tutorial or
 * worker signals, or on the patron directly, then compare patience, animation, seats and tallies.
 * Patience falls by one per second, and an ordinary bart starts with 38, which is where most
 * expected values come from. Data that must be broken before loading is changed in _prepare, ahead
 * of Open.
 */
#include "engine/animation/Skeleton.h"
#include "gamedata/patrons/PatronDataController.h"
#include "guidance/TutorialHooks.h"
#include "guidance/TutorialSignals.h"
#include "level/LevelTest.h"
#include "level/orders/OrderBubble.h"
#include "level/patrons/PatronEffects.h"
#include "stations/StationSignals.h"
#include "stations/dragdrop/AutoDraggable.h"
#include "stations/dragdrop/Draggable.h"

namespace Fizzwick2 {
namespace {

using namespace Constants;
using PatronTest = LevelTest;

std::string AnimationOf(Ref<Patron> patron) {
    return std::string(patron->GetComponent<Skeleton>()->CurrentAnimation());
}

TEST_F(PatronTest, OneWhoIsIgnoredSoursAndLeavesWithoutPaying) {
    // The modifier would take patience far below zero, so the minimum of 20 applies and sets the
    // times used below.
    Open("patienceModifier: -99, minimumPatience: 20, " + Barts(1));
    const Ref<Patron> patron = NextPatron();
    EXPECT_EQ(patron->MaxPatience(), 20);
    // The waits add up: the mood is read at 5, 8 and 16 seconds, with 15, 12 and 4 of the 20
    // patience left. The 4.2 seconds after the loop then run it out.
    for (const auto& [seconds, animation] : {std::pair{5, "happy"}, {3, "bored"}, {8, "angry"}}) {
        Wait(seconds);
        EXPECT_EQ(AnimationOf(patron), animation);
    }
    Wait(4.2f);
    EXPECT_EQ(Counter()->CountOccupiedSeats(), 0);
    EXPECT_EQ(Day().PatronsLeft(), 1);

    patron->DidDrop(*MakeItem(RED));  // As a worker would who set out in time.
    EXPECT_EQ(Day().TotalOrdersServed(), 0);
    // The patron object outlives its seat while walking out, which is why the late drop above can
    // still reach it. The order bubble must not remain once it is gone.
    WaitFor([&] { return !patron; });
    EXPECT_TRUE(Scenes::FindAll<OrderBubble>().empty());
}

TEST_F(PatronTest, AFlaskDraggedOntoThemIsSoldAndTheirCoinsAreTapped) {
    Open(Barts(1));
    // Goes through the real buttons and drags instead of the Serve helper, so the names here must
    // match objects in the scene.
    Play("tap RedTub/Refill/RefillButton; wait 6; tap ShelfButton; wait 1; drag RedTub SinglePlace1; wait 1");
    Play("drag SinglePlace1 bart; until Payment; tap Payment");
    EXPECT_EQ(Day().Payments(), 6);
}

TEST_F(PatronTest, AnExactOrderIsFilledBeforeAWildcard) {
    Open(Barts(1, "any, red"));
    const Ref<Patron> patron = NextPatron();
    patron->SetPatienceScale(0.5f);
    // Even the wildcard refuses a burnt fish, so both orders are still open afterwards.
    EXPECT_FALSE(Serve(patron, BURNT_FISH));
    EXPECT_TRUE(Serve(patron, RED));
    // Red would satisfy either order. Had it used up the wildcard, the fish that follows would be
    // refused.
    EXPECT_THAT(patron->GetOrders(), testing::ElementsAre(ANY));
    EXPECT_TRUE(Serve(patron, FISH));
    // Half of 38 is 19, and the red item gives back 6. The fish completes the order and adds
    // nothing.
    EXPECT_FLOAT_EQ(patron->Patience(), 19 + 6) << "the last item restores nothing";
    Tap(ServeFully(patron));
    EXPECT_EQ(Day().Payments(), 6 + 8);
}

TEST_F(PatronTest, AWorkerServesWhoeverHasLeastPatience) {
    Open(Barts(2));
    WaitFor([this] { return WaitingPatrons().size() == 2; });
    // Kept as a copy, because the list of waiting patrons changes once the worker has served one.
    const auto patrons = WaitingPatrons();
    // The second patron is made the impatient one, so that serving simply the first in the list
    // would fail the test.
    patrons[1]->SetPatienceScale(0.5f);
    Component::Publish(AutoServeTrigger{RED, MakeItem(RED)->Owner()->AddComponent<AutoDraggable>()});
    Wait(0.5f);
    EXPECT_THAT(WaitingPatrons(), testing::ElementsAre(patrons[0]));
}

TEST_F(PatronTest, CoinsHoldASeatLongAfterTheirPatronIsGone) {
    Open(Barts(5));
    const Heard<TableFullWithPaymentsSignal> full;
    Ref<Payment> pile;
    // Four uncollected piles take up the counter, and the fifth patron has to wait although nobody
    // is sitting there.
    for (int i = 0; i < 4; ++i) pile = ServeFully(NextPatron());
    WaitFor([] { return Scenes::FindAll<Patron>().empty(); });
    EXPECT_EQ(full.Count(), 1);

    // Read before the tap, as the pile is given up once it is collected.
    const int seat = pile->TableIndex();
    Tap(pile);
    EXPECT_EQ(NextPatron()->CounterPosition(), seat);
}

TEST_F(PatronTest, NoMoreAreSeatedThanTheLimit) {
    Open(
        "limitValue: 1, orderSets: [{at: 0, patron: glar, orders: [red]}, {at: 0, patron: poe, orders: [red]}, "
        "{at: 0, patron: poll, orders: [red]}]");
    // Keeps the loader busy, so that the first patron's figure takes some frames.
    for (const char* number : {"12", "13", "14", "15"}) {
        AssetLoader::Instance()->LoadAssetBundle(std::string("patrons/vavar_evorez") + number);
    }
    // Nobody has been seated while loading is held up, so the display still reads 1. The other two
    // patrons, due at the same moment, must not use that gap to get in.
    EXPECT_EQ(LimitDisplay(), 1);
    Wait(4);
    EXPECT_EQ(Counter()->CountOccupiedSeats(), 1);
    EXPECT_EQ(LimitDisplay(), 0);
}

TEST_F(PatronTest, OneWhoseFigureCannotBeLoadedIsToldOnceAndOthersComeWithTheirOrders) {
    _prepare = [] {
        const PatronData& bart = PatronDataController::Get().GetPatronDataForKey("bart");
        const_cast<PatronData&>(bart).skeletonKey.bundleName = "patrons/lost";
    };
    // Has to exist before Open, since the failed load is reported while the level is running.
    const Testing::ExpectedErrors errors;
    Open(Barts(2, "blue"));
    WaitFor([this] { return WaitingPatrons().size() == 2; });
    for (const Ref<Patron>& patron : WaitingPatrons()) {
        EXPECT_NE(patron->Data().characterKey, "bart");
        EXPECT_THAT(patron->GetOrders(), testing::ElementsAre(BLUE));
        ServeFully(patron);
    }
    EXPECT_EQ(Day().TotalOrdersServed(), 2);
    EXPECT_EQ(Logged("The patron bart could not be loaded"), 1);
}

TEST_F(PatronTest, WhenNoOneCanComeTheDayDoesNotWaitForThem) {
    _prepare = [] {
        for (const PatronData& patron : PatronDataController::Get().PatronDataList().patrons)
            const_cast<PatronData&>(patron).skeletonKey.bundleName = "patrons/lost";
    };
    const Testing::ExpectedErrors errors;
    Open("limitValue: 1, " + Barts(1));
    // Reaching the results at all is the point: a level whose limit counts patrons who can never
    // arrive must still end, and end as lost.
    EXPECT_FALSE(AwaitResults().didComplete);
    EXPECT_EQ(Counter()->CountOccupiedSeats(), 0);
}

TEST_F(PatronTest, AeonComesThroughHerClockAndStopsTimeForTheOthers) {
    Open("orderSets: [{at: 0, patron: bart, orders: [red]}, {at: 3, patron: aeon, orders: [blue]}]");
    const Ref<Patron> bart = NextPatron();
    WaitFor([this] { return WaitingPatrons().size() == 2; });
    // Takes whichever waiting patron is not bart, so the test does not depend on the order of the
    // list.
    const Ref<Patron> aeon = WaitingPatrons()[WaitingPatrons()[0] == bart ? 1 : 0];
    const float patience = bart->Patience();
    Wait(3);
    EXPECT_EQ(bart->Patience(), patience);
    // Aeon's own patience keeps falling while bart's stands still. The margin allows for time
    // passed before the measurement began.
    EXPECT_NEAR(aeon->Patience(), aeon->MaxPatience() - 3, 0.2f);

    ServeFully(aeon);
    WaitFor([&] { return !aeon; });
    EXPECT_LT(bart->Patience(), patience);
    EXPECT_TRUE(Scenes::FindAll<PatronEffects>().empty());
}

TEST_F(PatronTest, ThePickerKeepsToWhatIsAskedForAsFarAsItCan) {
    Open();
    using enum PatronEventType;
    const PatronPicker picker;
    const auto pick = [&](PatronEventType type, const PatronPicker::Patrons& present = {}) {
        return picker.GetPatronDataForType(type, present);
    };
    EXPECT_EQ(pick(KnownRare)->characterKey, "luci");
    EXPECT_EQ(pick(Legendary)->characterKey, "aeon");
    EXPECT_THAT(pick(UnknownRare)->characterKey, testing::AnyOf("hobb", "glar"));
    // No patron of that rarity can be had, so the picker falls back to a common one instead of
    // returning nothing.
    EXPECT_EQ(pick(KnownEpic)->rarity, PatronRarity::Common);

    PatronPicker::Patrons present;
    // Each pick is told who is present and has to avoid them, even after the rare choice is taken.
    // With as many present as there are starters, the next pick has to repeat somebody.
    for (std::size_t i = 0; i < PatronList::Starters.size(); ++i) present.push_back(pick(KnownRare, present));
    EXPECT_EQ(std::set(present.begin(), present.end()).size(), present.size());
    EXPECT_THAT(present, testing::Contains(pick(KnownAny, present)));
}

TEST_F(PatronTest, ATutorialSeatsAnAngryPatronAndHoldsTheirPatience) {
    Open("orderSets: [{at: 99, patron: bart, orders: [red]}]");
    const Heard<PatronSpawnedSignal> spawned;
    // Published before the patron is spawned, so the hold applies from the first frame. The
    // script's own patron is due at 99 and stays out of the way.
    Component::Publish(TutorialPausePatronPatience{.paused = true, .stopAtPercent = 0.5f});
    Component::Publish(TutorialSpawnAngryPatron{2});
    const Ref<Patron> patron = NextPatron();
    Wait(2);
    EXPECT_EQ(spawned.Last().positionIndex, 2);
    // The patron starts at 0.29 of 38, already below the hold at one half, so two seconds take
    // nothing away.
    EXPECT_FLOAT_EQ(patron->Patience(), 38 * 0.29f);
    EXPECT_EQ(AnimationOf(patron), "angry");

    Component::Publish(TutorialMultiplyPatronpatience{0.6f});
    Wait(8);
    // As a share of the full 38, 0.6 is 22.8; that drains to the hold at 19 in about four seconds
    // and stays there for the rest of the wait.
    EXPECT_NEAR(patron->Patience(), 19, 0.05f);
    EXPECT_EQ(AnimationOf(patron), "bored");
}

TEST_F(PatronTest, ResumingDoesNotBringPatronsInFaster) {
    Open({}, "1:46");
    for (int i = 0; i < 3; ++i) {
        Pause();
        Wait(0.1f);
        Resume();
    }
    Wait(5);
    EXPECT_EQ(Logged("ENQUEUEING PATRON"), 1);
    // One showing at the start and one for each of the three resumes, while the patron is queued
    // only once.
    EXPECT_EQ(Logged("SHOW INGAME"), 4);
}

}  // namespace
}  // namespace Fizzwick2
