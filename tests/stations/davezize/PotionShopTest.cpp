/*
 * Plays the potion shop by touch and compares flask contents, stocks, signals and the save with
 * what the shop's rules allow. Most tests open a level, fill the tubs or put a flask straight on
 * its table, and then make their gestures. Heard listeners are created just ahead of the part they
 * have to count. Contents are bit masks, where 0 is a flask that stands empty and -1 is a place
 * without a flask. Waits let refills, cooking and returning flasks finish before a result is read.
 */
#include "stations/davezize/PotionShopTest.h"

#include "drive/autoplay/Autoplay.h"
#include "gamedata/levels/Order.h"
#include "guidance/TutorialSignals.h"
#include "guidance/dialogue/DialogueSignals.h"
#include "level/LevelTriggers.h"
#include "stations/common/AppetizerBin.h"
#include "stations/davezize/GarnishBin.h"
#include "stations/davezize/GrillManager.h"
#include "stations/davezize/RandomOrderGenerator.h"
#include "stations/davezize/Tub.h"
#include "stations/dragdrop/TouchManager.h"
#include "ui/audio/AudioFixture.h"

namespace Fizzwick2 {
namespace {

using namespace Constants;
using enum TouchPhase;

TEST_F(PotionShopTest, EveryDrinkIsMadeAndServedByDrags) {
    const std::string layers[] = {"red", "yellow", "blue", "orange", "purple", "green", "red+yellow+blue"};
    std::vector<std::string> drinks(std::begin(layers), std::end(layers));
    for (const std::string& lower : layers) {
        // Seven single drinks and 7 * 7 layered ones make 56 drinks in all.
        for (const std::string& upper : layers) drinks.push_back(lower + "/" + upper);
    }
    std::string script = "limitValue: 200, orderSets: [{at: 0, patron: bart, orders: [fish, any]}";
    for (const std::string& drink : drinks) {
        script += fmt::format(", {{at: 0, patron: bart, orders: [{0}, {0}+cork+ribbon]}}", drink);
        script += fmt::format(", {{at: 0, patron: bart, orders: [{0}+cork, {0}+ribbon]}}", drink);
    }
    Open(script + "]", "1:40");
    const Heard<ItemSoldTrigger> sold;
    // The first patron's fish and wildcard give the 2, and each drink is ordered plain, corked,
    // ribboned and with both: 2 + 4 * 56 = 226.
    const int ordered = 2 + 4 * static_cast<int>(drinks.size());
    // The loop ends as soon as everything is sold. The cap of 100 rounds turns a stuck run into a
    // failed count instead of an endless test.
    for (int round = 0; round < 100 && sold.Count() < ordered; ++round) Drive::Autoplay(*_driver, 15, 10);

    std::set<int> kinds;
    for (const ItemSoldTrigger& sale : sold.all) kinds.insert(sale.orderValue);
    // 56 * 4 drinks and the fish make 225 kinds for 226 sales, because whatever the wildcard
    // patron receives is of a kind that is counted already.
    EXPECT_EQ(kinds.size(), drinks.size() * 4 + 1);
    EXPECT_EQ(sold.Count(), ordered);
}

struct AutoplayTest : PotionShopTest, testing::WithParamInterface<int> {};

TEST_P(AutoplayTest, WinsAtOneGestureASecond) {
    Open({}, fmt::format("1:{}", GetParam()));
    EXPECT_EQ(Play("autoplay")["won"], true);
}
INSTANTIATE_TEST_SUITE_P(Levels, AutoplayTest, testing::Values(1, 20, 40));

TEST_F(PotionShopTest, RefusedDropsLeaveEverythingAsItWas) {
    OpenFor("green");
    FillTubs();
    const Ref<Patron> patron = NextPatron();
    for (const char* shelf : {"SingleShelf", "DoubleShelf"}) Press(shelf);
    // Besides both flasks this reads the supply of every dispenser, so a refused drag that still
    // used up a portion would show as a difference.
    const auto state = [] {
        std::vector<int> all{In("SinglePlace1"), In("DoublePlace1")};
        for (const auto& dispenser : Scenes::FindAll<Dispenser>()) all.push_back(dispenser->Supply());
        return all;
    };
    // A refusal means exactly one DragCancelled, an unchanged state and both flasks back at rest.
    // Those rest checks need a flask on each table, which is why both shelves are pressed first.
    const auto refuses = [&](std::string_view from, const auto& to) {
        SCOPED_TRACE(fmt::format("from {} with {} and {}", from, In("SinglePlace1"), In("DoublePlace1")));
        const auto before = state();
        const Heard<DragCancelled> cancelled;
        Drag(from, to);
        EXPECT_EQ(cancelled.Count(), 1);
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(IsBackIn("SinglePlace1") && IsBackIn("DoublePlace1"));
    };

    // The single flask goes through its states in order, and each step depends on the contents
    // left by the one before. Empty, it takes no cork; with red, it takes no second red and does
    // not suit a patron who wants green; corked, it takes no more essence and does not pour into
    // the double flask, but it still accepts one ribbon.
    refuses("CorkBin", "SinglePlace1");
    refuses("RedTub", "Trash");
    refuses("RedTub", patron);
    Drag("RedTub", "SinglePlace1");
    refuses("RedTub", "SinglePlace1");
    refuses("SinglePlace1", patron);
    refuses("SinglePlace1", Nowhere);
    Drag("CorkBin", "SinglePlace1");
    refuses("BlueTub", "SinglePlace1");
    refuses("CorkBin", "SinglePlace1");
    refuses("SinglePlace1", "DoublePlace1");
    Drag("RibbonBin", "SinglePlace1");
    refuses("RibbonBin", "SinglePlace1");
    EXPECT_EQ(In("SinglePlace1"), RED | CORK | RIBBON);

    Drag("BlueTub", "DoublePlace1");
    // A double flask with one layer cannot be corked yet. A second blue is accepted as the upper
    // layer, SECOND_BLUE, and after that no further essence fits.
    refuses("CorkBin", "DoublePlace1");
    Drag("BlueTub", "DoublePlace1");
    refuses("YellowTub", "DoublePlace1");
    EXPECT_EQ(In("DoublePlace1"), BLUE | SECOND_BLUE);
}

TEST_F(PotionShopTest, ASingleFlaskPoursIntoADoubleAndKeepsItsRibbon) {
    OpenFor("green");
    FillTubs();
    const Heard<PotionMixed> mixed;
    for (const char* shelf : {"SingleShelf", "DoubleShelf"}) Press(shelf);
    for (const char* source : {"RedTub", "YellowTub", "RibbonBin"}) Drag(source, "SinglePlace1");
    // Pouring moves the essences alone: red and yellow go over, while the ribbon stays on the
    // single flask, which returns to its place empty. The mixing and the pour together raise one
    // PotionMixed.
    Drag("SinglePlace1", "DoublePlace1");
    EXPECT_EQ(In("DoublePlace1"), RED | YELLOW);
    EXPECT_EQ(In("SinglePlace1"), RIBBON);
    EXPECT_TRUE(IsBackIn("SinglePlace1"));
    EXPECT_EQ(mixed.Count(), 1);
}

TEST_F(PotionShopTest, EachFlaskDrawsOverTheNextOneOnItsTableAndItsCorkOverItsGlass) {
    OpenFor("red");
    FillTubs();
    for (int flask = 0; flask < 3; ++flask) {
        for (const char* shelf : {"SingleShelf", "DoubleShelf"}) Press(shelf);
    }
    const auto orderOf = [](std::string_view place) {
        return The<DropArea>(place)->dropDelegate.As<Bottle>()->GetComponent<SortingGroup>()->SortingOrder();
    };
    // Orders fall by 20 from one place to the next, which leaves room for a flask's own pieces.
    // The lowest double flask, at 600, still lies above the highest single one, at 590.
    const std::pair<const char*, int> resting[] = {{"SinglePlace1", 590}, {"SinglePlace2", 570}, {"SinglePlace3", 550},
                                                   {"DoublePlace1", 640}, {"DoublePlace2", 620}, {"DoublePlace3", 600}};
    for (const auto& [place, order] : resting) {
        SCOPED_TRACE(place);
        EXPECT_EQ(orderOf(place), order);
        const Ref<GameObject> flask = The<DropArea>(place)->dropDelegate.As<Bottle>()->Owner();
        const auto pieceOrder = [&](std::string_view piece) {
            for (const auto& renderer : flask->GetComponentsInChildren<SpriteRenderer>(true)) {
                if (renderer->Name() == piece) return renderer->SortingOrder();
            }
            throw std::runtime_error(fmt::format("A flask has no {}", piece));
        };
        EXPECT_GT(pieceOrder("Cork"), pieceOrder("Outline"));
        EXPECT_GT(pieceOrder("Cork"), pieceOrder("Ribbon"));
    }

    Drag("RedTub", "SinglePlace2");
    Touch(0, Began, "SinglePlace2");
    Touch(0, Moved, Nowhere);
    // While it is held, the flask lies above every resting one, whose highest order is 640. Once
    // it is back it must have its old 570 again, or it would cover its neighbours.
    EXPECT_EQ(orderOf("SinglePlace2"), 950);
    Touch(0, Ended, Nowhere);
    Wait(0.5f);
    EXPECT_EQ(orderOf("SinglePlace2"), 570);
}

TEST_F(PotionShopTest, AFlickWithinOneFrameLands) {
    OpenFor("red");
    FillTubs();
    Press("SingleShelf");
    // Began and Moved are just queued here, and the Ended below goes through the driver, so the
    // shop gets the whole drag at once. The pour must not depend on a frame in which the finger is
    // seen resting on the tub.
    Input::QueueTouch(0, Began, At("RedTub"));
    Input::QueueTouch(0, Moved, At("SinglePlace1"));
    Touch(0, Ended, "SinglePlace1");
    EXPECT_EQ(In("SinglePlace1"), RED);
}

TEST_F(PotionShopTest, TwoFingersPourAtOnceAndEachTakesAWholePortion) {
    OpenFor("red");
    FillTubs();
    const int full = The<Tub>("RedTub")->Supply();
    for (int flask = 0; flask < 2; ++flask) Press("SingleShelf");
    // Both fingers hold the tub before either lets go, so the two drags overlap. Each must pour a
    // portion of its own, which leaves full - 2.
    for (const int finger : {0, 1}) Touch(finger, Began, "RedTub");
    Touch(0, Ended, "SinglePlace1");
    Touch(1, Ended, "SinglePlace2");
    Wait(0.5f);
    EXPECT_EQ(In("SinglePlace1"), RED);
    EXPECT_EQ(In("SinglePlace2"), RED);
    EXPECT_EQ(The<Tub>("RedTub")->Supply(), full - 2);
}

TEST_F(PotionShopTest, TheLastRibbonGoesToOneFingerAndTheBinRefills) {
    OpenFor("red");
    const auto stock = The<Stock>("RibbonBin");
    while (stock->Count() > 1) stock->Take();
    // One ribbon is left for two fingers. The first drag takes it, and the second flask must stay
    // at 0, which means that it stands there with nothing on it.
    for (int flask = 0; flask < 2; ++flask) Press("SingleShelf");
    for (const int finger : {0, 1}) Touch(finger, Began, "RibbonBin");
    Touch(0, Ended, "SinglePlace1");
    Touch(1, Ended, "SinglePlace2");
    EXPECT_EQ(In("SinglePlace1"), RIBBON);
    EXPECT_EQ(In("SinglePlace2"), 0);

    Wait(REFILL_GLOW_TIME + 0.1f);
    EXPECT_TRUE(The<Refillable>("RibbonBin")->IsGlowing());
    Press("RibbonBin");
    WaitFor([&] { return stock->Count() == stock->Capacity(); }, 5);
    EXPECT_FALSE(The<Refillable>("RibbonBin")->IsGlowing());
}

TEST_F(PotionShopTest, AStockManagerRestocksUnasked) {
    OpenFor("red", {WorkerAbility::StockManager, WorkerAbility::EssenceDispenser});
    const Heard<BottleEmpty> empty;
    const auto stock = The<Stock>("SingleShelf");
    while (stock->Count() > 1) stock->Take();
    // This takes the last flask off the shelf. The refill must start without another tap and
    // without a BottleEmpty signal.
    Press("SingleShelf");
    EXPECT_TRUE(stock->IsRefilling());
    EXPECT_EQ(empty.Count(), 0);
    // FillTubs is not called in this test, so the tub refills without having been pressed.
    EXPECT_TRUE(The<Tub>("BlueTub")->IsRefilling());
}

struct LastPourTest : PotionShopTest, testing::WithParamInterface<bool> {};

// The parameter says whether an EssenceDispenser works in the shop. The empty sound must be heard
// once either way, while the tub refills by itself just with the dispenser.
TEST_P(LastPourTest, TheLastPourSaysTheTubIsEmptyEvenWhenADispenserRefillsIt) {
    const bool dispenser = GetParam();
    OpenFor("red", dispenser ? std::vector{WorkerAbility::EssenceDispenser} : std::vector<WorkerAbility>{});
    FillTubs();
    // The recording device is put in after the tubs are filled, so it hears nothing but the pours.
    const auto& ears = Runtime::Provide<Engine::IAudioDevice>(std::make_shared<Testing::Ears>());
    const auto tub = The<Tub>("RedTub");
    while (tub->Supply() > 0) {
        Press("SingleShelf");
        Drag("RedTub", "SinglePlace1");
        // Throwing the flask away frees the first place, so the next round's new flask stands
        // there again.
        Drag("SinglePlace1", "Trash");
    }
    EXPECT_EQ(std::ranges::count(ears.sounds, "sfx/StockEmpty", [](const auto& sound) { return sound->clip; }), 1);
    EXPECT_EQ(tub->IsRefilling(), dispenser);
}
INSTANTIATE_TEST_SUITE_P(Workers, LastPourTest, testing::Bool());

TEST_F(PotionShopTest, LockedStationsNeitherRestockNorGlow) {
    Open(Barts(1), "1:5");
    Component::Publish(TutorialStopRefillTimers{false});
    // An open bin glows within 0.1 seconds of REFILL_GLOW_TIME, as the ribbon test shows, so a
    // full second more would reveal a glow here.
    Wait(REFILL_GLOW_TIME + 1);
    for (const char* station : {"DoubleShelf", "CorkBin", "RibbonBin"}) {
        EXPECT_FALSE(The<Refillable>(station)->IsGlowing()) << station;
        Press(station);
        // The refill is also requested directly, past the touch handling, because the stock itself
        // has to refuse while its station is locked.
        The<Stock>(station)->DidPressRefill();
        EXPECT_FALSE(The<Stock>(station)->IsRefilling()) << station;
        EXPECT_EQ(The<Stock>(station)->Count(), 0) << station;
    }
}

TEST_F(PotionShopTest, ADragThatIsCutShortForgetsWhereItWas) {
    OpenFor("green");
    The<BottleMaker>("SingleFlasks")->CreateFlaskInstant(RED);
    const std::function<void()> interruptions[] = {
        [] {
            TouchManager::SetTouchEnabled(false);
            TouchManager::SetTouchEnabled(true);
        },
        [this] {
            Pause();
            // The finger lifts while the game is paused, so the Ended that follows Resume belongs
            // to a touch that is already over.
            Touch(0, Ended, Nowhere);
            Resume();
        },
    };
    for (const auto& interrupt : interruptions) {
        Touch(0, Began, "SinglePlace1");
        // The drag is over the trash when it is interrupted. If that target were remembered, the
        // later release or the next drag to Nowhere would throw the flask away, and In would give
        // -1 instead of RED.
        Touch(0, Moved, "Trash");
        interrupt();
        Touch(0, Ended, Nowhere);
        Wait(1);
        ASSERT_TRUE(IsBackIn("SinglePlace1"));
        Drag("SinglePlace1", Nowhere);
        ASSERT_EQ(In("SinglePlace1"), RED);
    }

    const Heard<ItemWastedTrigger> wasted;
    Touch(0, Began, "SinglePlace1");
    Touch(0, Canceled, "Trash");
    EXPECT_EQ(In("SinglePlace1"), -1) << "A cancelled touch drops like a release";
    EXPECT_EQ(wasted.Last().orderValue, RED);
}

TEST_F(PotionShopTest, AnExactOrderBeatsANearerWildcard) {
    Open("orderSets: [{at: 0, patron: bart, orders: [any]}, {at: 0, patron: bart, orders: [red]}]");
    WaitFor([this] { return WaitingPatrons().size() == 2; });
    auto patrons = WaitingPatrons();
    // The patrons may be listed in either order, so the swap puts the wildcard one first.
    if (patrons[0]->GetOrders().front() != ANY) std::swap(patrons[0], patrons[1]);
    // The patrons now stand 0.6 apart, close enough for one drop to concern both. The flask is
    // aimed at the wildcard patron, yet the red order must win.
    patrons[1]->Owner()->SetPosition(patrons[0]->Owner()->Position() + Vec2(0.6f, 0));
    The<BottleMaker>("SingleFlasks")->CreateFlaskInstant(RED);
    Drag("SinglePlace1", patrons[0]);
    EXPECT_EQ(patrons[0]->GetOrders().size(), 1u);
    EXPECT_TRUE(patrons[1]->GetOrders().empty());
}

TEST_F(PotionShopTest, AServerSellsATappedFlaskOnceAndOnlyWhenItIsFinished) {
    OpenFor("red, red", {WorkerAbility::Serve});
    FillTubs();
    NextPatron();
    const Heard<ItemSoldTrigger> sold;
    const Heard<AutoServeTrigger> offered;
    Press("DoubleShelf");
    Drag("RedTub", "DoublePlace1");
    // One layer does not finish a double flask, so although the patron wants red, the tap offers
    // nothing and the flask keeps its contents.
    Press("DoublePlace1");
    Wait(0.5f);
    EXPECT_EQ(offered.Count(), 0);
    EXPECT_EQ(In("DoublePlace1"), RED);

    The<BottleMaker>("SingleFlasks")->CreateFlaskInstant(RED);
    // A second finger lands on the same flask along with the tap. The patron has two red orders,
    // so a second sale would be possible, and the count of 1 shows that one flask is not sold
    // twice.
    Input::QueueTouch(1, Began, At("SinglePlace1"));
    Press("SinglePlace1");
    Wait(0.5f);
    EXPECT_EQ(offered.Count(), 1);
    EXPECT_EQ(sold.Count(), 1);
    EXPECT_EQ(In("SinglePlace1"), -1);
}

TEST_F(PotionShopTest, AFlaskComesBackWhenItsPatronNoLongerWantsIt) {
    OpenFor("red", {WorkerAbility::Serve});
    const Ref<Patron> patron = NextPatron();
    The<BottleMaker>("SingleFlasks")->CreateFlaskInstant(RED);
    Touch(0, Began, "SinglePlace1");
    // The order is filled while the flask is under the finger, so the release finds nobody who
    // wants red. The flask must come back and still be draggable afterwards.
    ASSERT_TRUE(Serve(patron, RED));
    Touch(0, Ended, "SinglePlace1");
    Wait(0.5f);
    ASSERT_TRUE(IsBackIn("SinglePlace1"));
    Drag("SinglePlace1", "Trash");
    EXPECT_EQ(In("SinglePlace1"), -1);
}

TEST_F(PotionShopTest, AFishBurnsUnlessItsDragonIsStoppedOnceItIsCooked) {
    OpenFor("green");
    const Heard<ProcessStartedSignal> started;
    const Heard<FishBurntTrigger> burnt;
    const int full = The<Stock>("FishBasket")->Count();
    for (int tap = 0; tap < 4; ++tap) Press("FishBasket");
    // Three dragons take three fish, and the fourth tap must not use up another one.
    EXPECT_EQ(The<Stock>("FishBasket")->Count(), full - 3);
    const auto status = [](std::string_view dragon) { return The<Fish>(dragon)->GetCookStatus(); };
    const auto trash = [this](std::string_view dragon) {
        _driver->Drag(Pixel(The<Fish>(dragon)->Owner()->Position()), At("Trash"));
    };

    // This tap comes before the fish is cooked and so does not stop the dragon, whose fish burns
    // later on.
    Press("Dragon3");
    WaitFor([&] { return status("Dragon3") == CookStatus::Cooked; });
    // Each of the three fish has started two processes by now, as it moves on from cooking towards
    // burning.
    EXPECT_EQ(started.Count(), 6);
    Press("Dragon1");
    // Dragging a cooked fish to the trash leaves it on its dragon, but stops the burning just as
    // the tap on Dragon1 does. Once burnt, a fish can be thrown away, which frees the dragon.
    trash("Dragon2");
    Wait(13);
    EXPECT_EQ(status("Dragon1"), CookStatus::Cooked);
    EXPECT_EQ(status("Dragon2"), CookStatus::Cooked);
    EXPECT_EQ(status("Dragon3"), CookStatus::Burnt);
    EXPECT_EQ(burnt.Count(), 1);

    const Heard<ItemWastedTrigger> wasted;
    trash("Dragon3");
    EXPECT_EQ(wasted.Last().orderValue, BURNT_FISH);
    EXPECT_TRUE(The<Dragon>("Dragon3")->IsFree());
}

TEST_F(PotionShopTest, OnlyBerriesThatWereEatenLeaveTheSave) {
    const auto store = [](int count) {
        auto& venues = VenueDataController::Get();
        // Using up whatever is saved first makes the count exact, since earning adds to what is
        // there.
        venues.UseAppetizersForVenue(0, venues.AppetizersForVenue(0));
        venues.EarnAppetizersForVenue(0, count);
    };
    const auto saved = [] { return VenueDataController::Get().AppetizersForVenue(0); };
    _prepare = [&] { store(1); };
    Open(Barts(1), "1:21");
    const Ref<Patron> patron = NextPatron();
    const Heard<AppetizerUsedTrigger> eaten;
    Drag("BerryBin", Nowhere);
    for (const int finger : {0, 1}) Touch(finger, Began, "BerryBin");
    for (const int finger : {0, 1}) Touch(finger, Ended, patron);
    // A single berry is in stock, so just one of the two fingers can feed the patron. The drag to
    // Nowhere before them must not have used it up.
    EXPECT_EQ(eaten.Count(), 1);
    VenueDataController::Get().EarnAppetizersForVenue(0, 5);
    for (int time = 0; time < 2; ++time) Component::Publish(LevelCleanup{0});
    // 1 berry and 5 earned during the level, less the 1 eaten, leave 5. If the second LevelCleanup
    // charged for it again, 4 would remain.
    EXPECT_EQ(saved(), 5);
}

TEST_F(PotionShopTest, ALockedBerryBinLeavesTheSaveAlone) {
    _prepare = [] { VenueDataController::Get().EarnAppetizersForVenue(0, 4); };
    Open(Barts(1), "1:5");
    const int before = VenueDataController::Get().AppetizersForVenue(0);
    EXPECT_EQ(The<AppetizerBin>("BerryBin")->Supply(), 0);
    Component::Publish(LevelCleanup{0});
    // Without this check, an empty save would pass the comparison below as 0 == 0.
    EXPECT_GT(before, 0);
    EXPECT_EQ(VenueDataController::Get().AppetizersForVenue(0), before);
}

TEST_F(PotionShopTest, FreeCoconutsLeaveTheSaveAlone) {
    _prepare = [] { VenueDataController::Get().EarnAppetizersForVenue(1, 4); };
    Open(Barts(1, "scroll+guts"), "2:20");
    const int before = VenueDataController::Get().AppetizersForVenue(1);
    const auto bin = Scenes::Find<AppetizerBin>();
    const Ref<Patron> patron = NextPatron();
    _driver->Drag(Pixel(bin->GetComponent<Collider>()->Bounds().Center()), At(patron));
    Component::Publish(LevelCleanup{1});
    // The supply still reads 99 after a patron was fed, and the cleanup must not charge that
    // serving to the save.
    EXPECT_EQ(bin->Supply(), 99);
    EXPECT_GT(before, 0);
    EXPECT_EQ(VenueDataController::Get().AppetizersForVenue(1), before);
}

TEST_F(PotionShopTest, AnAreaThatIsGoneTakesNothing) {
    OpenFor("green");
    The<BottleMaker>("SingleFlasks")->CreateFlaskInstant(RED);
    // The pixel is read before the area is destroyed, so the release lands exactly where it was.
    const Vec2 trash = At("Trash");
    Touch(0, Began, "SinglePlace1");
    Touch(0, Moved, "Trash");
    // The flask is already held over the trash, so the area disappears while it is the likely
    // target of the drop. The release must not use it, and the flask goes home.
    DestroyImmediate(The<DropArea>("Trash"));
    _driver->Touch(0, Ended, trash);
    EXPECT_TRUE(IsBackIn("SinglePlace1"));
}

TEST_F(PotionShopTest, NightFallsAtClosingAndOutlastsADialogue) {
    Open(Barts(1));
    const auto alpha = [](std::string_view name) { return The<SpriteRenderer>(name)->GetColor().a; };
    EXPECT_EQ(alpha("Dusk"), 0);
    Component::Publish(ShopIsClosingSignal{});
    Wait(4);
    for (const bool visible : {false, true}) {
        Component::Publish(LightingVisibilitySignal{visible, 0.5f});
        // The wait outlasts the fade of 0.5 seconds. When the lights return it is the moonlight
        // that shows, and daylight stays at 0, because the shop has already closed.
        Wait(0.6f);
        EXPECT_EQ(alpha("Moonlight"), visible ? 1 : 0);
        EXPECT_EQ(alpha("Daylight"), 0);
    }
    EXPECT_GT(alpha("Dusk"), 0.5f);
}

TEST_F(PotionShopTest, RandomOrdersCanAllBeMade) {
    Launch();
    for (int round = 0; round < 300; ++round) {
        for (const int order : RandomOrderGenerator::GenerateRandomOrderSet()) {
            // The assertion ends the test at the first order that cannot be made and prints its
            // value.
            ASSERT_TRUE(CanBeMade(VenueEnum::PotionShop, order)) << order;
        }
    }
}

TEST(StockPictureTest, ThinsOutWithTheStock) {
    using enum FillLevel;
    const FillLevel expected[] = {Empty, Last, Almost, Half, Half, Full};
    // The counts run from 0 to 5 against a capacity of 8: 0 is Empty, 1 is Last, 2 is Almost, 3
    // and 4 are Half, and 5 already counts as Full. EXPECT_EQ evaluates its arguments once, so the
    // increment inside it is sound.
    for (int count = 0; const FillLevel level : expected) EXPECT_EQ(FillLevelOf(count++, 8), level);
}

}  // namespace
}  // namespace Fizzwick2
