/*
 * Plays one venue through the driver with presses, drags and waits, and checks what its stations
 * make and who takes it. Stones go from a bin to a table, gain runes on carvers and are ruined if
 * left too long. Scrolls gain sigils from squids while on the table, then cure in the oven and may
 * wait on the stand. Results are read as order values, which join flags for the item and its
 * marks. The waits are fitted closely to the station times, so a change to one needs a look at the
 * other.
 */
#include <set>

#include "drive/autoplay/Autoplay.h"
#include "level/LevelTriggers.h"
#include "stations/VenueTest.h"
#include "stations/common/AppetizerBin.h"
#include "stations/dragdrop/TouchManager.h"
#include "stations/radorodu/Radorodu.h"
#include "stations/radorodu/RuneCarver.h"
#include "stations/radorodu/RuneStone.h"
#include "stations/radorodu/ScrollStations.h"
#include "stations/radorodu/SigilTable.h"

namespace Fizzwick2 {
namespace {

using namespace Constants;
using enum TouchPhase;

/// A carving takes 5 seconds and the ruin 8 more; a scroll cures in 5 and a squid rests for 4. A bin holds 4 stones.
class EnchantmentShopTest : public VenueTest {
protected:
    /// Every station is open and at its first level, and Bart comes for those orders.
    void OpenFor(std::string_view orders, std::vector<std::pair<WorkerAbility, int>> abilities = {}) {
        // The abilities are captured by value, since the lambda is kept in a member and outlives
        // this call's argument.
        _prepare = [this, abilities] {
            for (const auto& item : _venues.VenueDataForIndex(Radorodu::Venue)->shopItems.Items()) {
                // The ice table gets level 2 because the bin test needs room for two stones on it.
                SetLevel(item.itemKey, item.itemKey == "icestone_tabletop" ? 2 : 1, Radorodu::Venue);
            }
            _workers.ClearActiveWorkerAbilities();
            for (const auto& [ability, value] : abilities) _workers.AddWorkerAbility(ability, value);
        };
        Open(Barts(1, orders), "2:22");
        Wait(0.5f);
    }

    static Vec2 Spot(const Component& item) { return Pixel(item.Owner()->Position()); }
    // The drag starts wherever the item is at this moment, so the same call works from a table, a
    // carver or the oven.
    void Carry(Ref<Component> item, const auto& to) { _driver->Drag(Spot(*item), At(to), 0.1f); }

    static Ref<Scroll> OnTable() { return The<SigilTable>("SigilTable")->CurrentScroll(); }
    Ref<Scroll> Ink(std::string_view squid) {
        Press(squid);
        Wait(0.5f);
        // This is whatever lies on the table after the wait, even if the squid gave no ink;
        // callers read its value to find out.
        return OnTable();
    }
    Ref<RuneStone> FireStoneOn(std::string_view carver) {
        Press("FireStoneBin");
        const auto stone = The<RuneStone>("FireStoneTable");
        Carry(stone, carver);
        // The stone is returned whether or not the carver took it.
        return stone;
    }
    static int Stones() { return static_cast<int>(Scenes::FindAll<RuneStone>().size()); }
};

TEST_F(EnchantmentShopTest, EveryStoneAndScrollIsMadeAndServedByDrags) {
    std::set<int> ordered;
    std::string script = "limitValue: 99, orderSets: [";
    const auto orderAll = [&](const std::string& base, std::array<const char*, 3> marks) {
        // Each bit of `chosen` picks one mark: 5 is binary 101, so a scroll gets guts and calm.
        // Starting at 1 leaves out the item without marks.
        for (int chosen = 1; chosen < 8; ++chosen) {
            std::string order = base;
            for (int bit = 0; bit < 3; ++bit) order += chosen >> bit & 1 ? marks.at(bit) : "";
            // The size is read before the insert below, so the patrons come at 0, 12, 24 and so
            // on.
            script += fmt::format("{{at: {}, patron: bart, orders: [{}]}}, ", 12 * ordered.size(), order);
            ordered.insert(Order::Parse(order).value());
        }
    };
    orderAll("scroll", {"+guts", "+zeal", "+calm"});
    for (const char* stone : {"fire", "ice", "earth"}) orderAll(stone, {"+raging", "+echoing", "+lasting"});
    Open(script + "]", "2:40");
    const Heard<ItemSoldTrigger> sold;
    // Four bases with 7 choices of marks make 28 orders. The limit of 40 rounds lets a game that
    // is stuck fail at the comparison instead of running forever.
    for (int round = 0; round < 40 && sold.Count() < 28; ++round) Drive::Autoplay(*_driver, 4, 10);

    std::set<int> served;
    for (const ItemSoldTrigger& sale : sold.all) served.insert(sale.orderValue);
    // As sets, the two agree whatever the order of the sales, while a missing item or one that
    // nobody ordered shows up.
    EXPECT_EQ(served, ordered);
}

struct EnchantmentAutoplayTest : VenueTest, testing::WithParamInterface<int> {};

// The parameter is the second part of the level's name, so 20 plays "2:20".
TEST_P(EnchantmentAutoplayTest, WinsAtOneGestureASecond) {
    Open({}, fmt::format("2:{}", GetParam()));
    EXPECT_EQ(Play("autoplay")["won"], true);
}
INSTANTIATE_TEST_SUITE_P(Levels, EnchantmentAutoplayTest, testing::Values(1, 20, 40));

TEST_F(EnchantmentShopTest, LockedStationsGiveNothingEvenAfterARefillPress) {
    // This goes past OpenFor, which would have set the stations' levels.
    Open(Barts(1, "scroll+guts"), "2:1");
    Press("IceStoneRefill");
    // The stock is also told directly, so the refusal does not hang on the refill button alone.
    The<Stock>("IceStoneTable")->DidPressRefill();
    // Longer than a restock, which the next test sees finished after 5.1 seconds, so a count of 0
    // is not just read too early.
    Wait(6);
    Press("IceStoneBin");
    EXPECT_EQ(The<Stock>("IceStoneTable")->Count(), 0);
    EXPECT_EQ(Stones(), 0);
    EXPECT_EQ(Ink("YellowSquid")->GetOrderValue(), WET_SCROLL);
    EXPECT_TRUE(Scenes::FindAll<RuneCarver>().empty());
    EXPECT_EQ(The<AppetizerBin>("CoconutBin")->Supply(), 0);
}

TEST_F(EnchantmentShopTest, ABinFillsOnlyFreeSlotsAndGivesStonesWhileItRestocks) {
    OpenFor("any, any, any");
    const Ref<Patron> patron = NextPatron();
    const auto stock = The<Stock>("IceStoneTable");
    // The table has two free slots, so the third press takes nothing and 2 of the bin's 4 stones
    // are left.
    for (int press = 0; press < 3; ++press) Press("IceStoneBin");
    EXPECT_EQ(Stones(), 2);
    EXPECT_EQ(stock->Count(), 2);

    Carry(The<RuneStone>("IceStoneTable"), "RagingCarver");
    Press("IceStoneBin");
    EXPECT_EQ(stock->Count(), 2) << "a stone on a carver keeps its slot";

    // The bin has 2 stones left, so two presses replace the stone just served and the third finds
    // it empty. That leaves only the stone on the carver. Each serving uses up one of the three
    // orders.
    for (int stone = 0; stone < 3; ++stone) {
        Carry(The<RuneStone>("IceStoneTable"), patron);
        Press("IceStoneBin");
    }
    EXPECT_EQ(Stones(), 1) << "the press of an empty bin only restocks it";
    ASSERT_TRUE(stock->IsRefilling());
    Press("IceStoneBin");
    EXPECT_EQ(Stones(), 2);
    Wait(5.1f);
    EXPECT_EQ(stock->Count(), 4);
}

TEST_F(EnchantmentShopTest, AStoneStaysOnTheCarverUntilItsRuneIsDone) {
    OpenFor("scroll+guts");
    const Ref<RuneStone> stone = FireStoneOn("RagingCarver");
    Press("IceStoneBin");
    const auto other = The<RuneStone>("IceStoneTable");
    // The carver already holds the fire stone, so the second one is turned away.
    Carry(other, "RagingCarver");
    EXPECT_FALSE(other->AssignedCarver());
    Carry(other, "Clam");
    EXPECT_EQ(Stones(), 2) << "the clam wants no blank stones";

    Press("RagingRaven");
    // The rune is not done, so the drag must neither move the stone nor add the other rune.
    Carry(stone, "LastingCarver");
    EXPECT_EQ(stone->AssignedCarver(), The<RuneCarver>("RagingCarver"));
    EXPECT_EQ(stone->GetOrderValue(), FIRE_STONE);

    Wait(5);
    Carry(stone, "LastingCarver");
    EXPECT_EQ(The<RuneStone>("FireStoneTable"), stone) << "a touch on the carver only sends it home";
    EXPECT_EQ(stone->Owner()->LocalPosition(), Vec2(0));
    Carry(stone, "RagingCarver");
    EXPECT_FALSE(stone->AssignedCarver());
    // The stone already bears this carver's rune and was refused. Nine seconds would outlast the 8
    // that ruin a stone, so its unchanged value shows that it is not being carved.
    Wait(9);
    EXPECT_EQ(stone->GetOrderValue(), FIRE_STONE | RAGING_RUNE);

    const Heard<SpendTrigger> spent;
    Carry(stone, "Clam");
    // The reference turns false once its object is gone. The last check needs that, as a new fire
    // stone must find its table free.
    EXPECT_FALSE(stone);
    EXPECT_EQ(spent.Count(), 0);
    EXPECT_TRUE(FireStoneOn("LastingCarver")->AssignedCarver());
}

TEST_F(EnchantmentShopTest, AnOverCarvedStoneFillsOnlyAWildcard) {
    OpenFor("fire+lasting, any");
    const Ref<RuneStone> stone = FireStoneOn("LastingCarver");
    // Carving and ruin take 5 + 8 = 13 seconds, so 12.7 is just short of the ruin and the next
    // half second passes it.
    Wait(12.7f);
    EXPECT_EQ(stone->Status(), CarveStatus::Carved);
    Wait(0.5f);
    EXPECT_EQ(stone->GetOrderValue(), FIRE_STONE | LASTING_RUNE | DESTROYED_STONE);
    EXPECT_FALSE(The<RuneCarver>("LastingCarver")->IsOccupied());

    const Ref<Patron> patron = NextPatron();
    Carry(stone, patron);
    // The added flag keeps the ruined stone from matching the exact order, so it uses up the
    // wildcard, and the order listed first remains.
    EXPECT_THAT(patron->GetOrders(), testing::ElementsAre(FIRE_STONE | LASTING_RUNE));
}

TEST_F(EnchantmentShopTest, WorkersHastenTheStationsAndSaveTheStone) {
    using enum WorkerAbility;
    OpenFor("scroll+guts", {{CarverControl, 0}, {RuneMastery, 50}, {SigilMastery, 50}, {SquidCare, 0}});
    const Ref<RuneStone> stone = FireStoneOn("RagingCarver");
    const Ref<Scroll> scroll = Ink("RedSquid");
    Carry(scroll, "Oven");
    // Without the workers a cure takes 5 seconds; here it must be over after 2.7. By then the
    // stone must also have left the carver without a touch.
    Wait(2.7f);
    EXPECT_TRUE(scroll->IsCured());
    EXPECT_EQ(The<RuneStone>("FireStoneTable"), stone);
    Wait(0.8f);
    EXPECT_TRUE(The<SigilSquid>("RedSquid")->IsReady());
    // Ten seconds would outlast the ruin, so the stone's value proves that it was taken off in
    // time.
    Wait(10);
    EXPECT_EQ(stone->GetOrderValue(), FIRE_STONE | RAGING_RUNE);
}

TEST_F(EnchantmentShopTest, AScrollGoesFromTheSquidsThroughTheOvenToTheStand) {
    OpenFor("fire+raging");
    const Ref<Scroll> first = OnTable();
    Carry(first, "Oven");
    EXPECT_EQ(OnTable(), first) << "a blank one stays put";
    // Two squids ink the same scroll, so its value must later carry both sigils.
    Ink("RedSquid");
    Ink("BlueSquid");
    // The stand refuses a scroll that has not been cured, and the scroll stays wet.
    Carry(first, "ScrollStand");
    EXPECT_EQ(first->Status(), ScrollStatus::Wet);
    Carry(first, "Oven");
    EXPECT_EQ(Ink("RedSquid")->GetOrderValue(), WET_SCROLL) << "the squid is resting";

    const Ref<Scroll> second = Ink("YellowSquid");
    Carry(second, "Oven");
    // A scroll that is still curing cannot be pulled out, so the clam gets nothing and the oven
    // stays full.
    Carry(first, "Clam");
    EXPECT_EQ(OnTable(), second) << "the oven is full";
    // Two inkings of half a second each have passed since the scroll went in, so 4.5 more take it
    // beyond the 5 it needs.
    Wait(4.5f);
    Carry(first, Nowhere);
    EXPECT_EQ(first->GetOrderValue(), SCROLL | GUTS_SIGIL | CALM_SIGIL);

    Carry(first, "ScrollStand");
    Carry(second, "Oven");
    Wait(5.1f);
    Carry(second, "ScrollStand");
    EXPECT_EQ(second->Status(), ScrollStatus::Curing) << "the stand is full";
    const Ref<Scroll> third = Ink("RedSquid");
    Carry(first, "Clam");
    Carry(second, "ScrollStand");
    // A scroll on the stand has the status Table too, though the table itself holds the third one.
    EXPECT_EQ(second->Status(), ScrollStatus::Table);
    EXPECT_EQ(OnTable(), third);
}

TEST_F(EnchantmentShopTest, AServedWetScrollIsReplacedFromTheBinAndAThrownOneAtOnce) {
    OpenFor("any");
    const Ref<Patron> patron = NextPatron();
    const auto bin = The<Stock>("ScrollBin");
    Press("ScrollBin");
    EXPECT_EQ(bin->Count(), bin->Capacity()) << "the table holds a scroll";

    Carry(Ink("RedSquid"), patron);
    EXPECT_TRUE(patron->GetOrders().empty());
    EXPECT_FALSE(OnTable());
    // A served scroll is not replaced by itself: the bin must be pressed, and that costs it one.
    Press("ScrollBin");
    ASSERT_TRUE(OnTable());
    EXPECT_EQ(bin->Count(), bin->Capacity() - 1);
    EXPECT_EQ(Ink("BlueSquid")->GetOrderValue(), WET_SCROLL | CALM_SIGIL);

    // Throwing away brings a blank scroll at once and leaves the bin's count as it was.
    Carry(OnTable(), "Clam");
    EXPECT_EQ(OnTable()->GetOrderValue(), WET_SCROLL);
    EXPECT_EQ(Scenes::FindAll<Scroll>().size(), 1u);
    EXPECT_EQ(bin->Count(), bin->Capacity() - 1);
}

TEST_F(EnchantmentShopTest, ASquidIgnoresATapWhileTheScrollIsInTheAir) {
    OpenFor("scroll+guts");
    const Ref<Scroll> scroll = Ink("RedSquid");
    // The two fingers are driven by single touches, since finger 2 must tap while finger 1 still
    // holds the scroll.
    _driver->Touch(1, Began, Spot(*scroll));
    Touch(1, Moved, "Oven");
    Touch(2, Began, "BlueSquid");
    Touch(2, Ended, "BlueSquid");
    Touch(1, Ended, "Oven");
    EXPECT_EQ(scroll->Status(), ScrollStatus::Curing);
    EXPECT_FALSE(TouchManager::IsActiveTouch(1));
    // A squid that had squirted would be resting now.
    EXPECT_TRUE(The<SigilSquid>("BlueSquid")->IsReady());
}

TEST_F(EnchantmentShopTest, ALateSquirtLandsOnTheNextScroll) {
    OpenFor("scroll+guts");
    const Ref<Scroll> first = OnTable();
    Press("RedSquid");
    Wait(0.2f);
    Press("BlueSquid");
    // The scroll can be dragged again while the blue ink is still on its way. Began and Ended
    // follow without a drag's 0.1 seconds, so it is gone before that ink lands.
    WaitFor([&] { return first->CanDrag(); });
    _driver->Touch(1, Began, Spot(*first));
    Touch(1, Ended, "Oven");
    Wait(0.5f);
    EXPECT_EQ(first->GetOrderValue(), WET_SCROLL | GUTS_SIGIL);
    EXPECT_EQ(OnTable()->GetOrderValue(), WET_SCROLL | CALM_SIGIL);
}

TEST_F(EnchantmentShopTest, CoconutsCostTheSavedStoreNothing) {
    OpenFor("any");
    const int saved = _venues.AppetizersForVenue(Radorodu::Venue);
    const Ref<Patron> patron = NextPatron();
    Drag("CoconutBin", patron);
    EXPECT_EQ(The<AppetizerBin>("CoconutBin")->Supply(), 99);
    // The cleanup is published before the last check, so that a change to the saved number at the
    // level's end would show as well.
    Component::Publish(LevelCleanup{Radorodu::Venue});
    EXPECT_EQ(_venues.AppetizersForVenue(Radorodu::Venue), saved);
}

}  // namespace
}  // namespace Fizzwick2
