/*
 * Checks the money, tips, combos, stars and goals that come out of sales. Some tests serve patrons
 * and tap their coins, listening for EarnTrigger to see the bill and tip; others publish the sale,
 * earn and spend triggers themselves to leave patrons out of it. Expected values are written as
 * sums so that each part can be traced. Listeners are created before the action they record, and
 * most checks look at the last signal heard.
 */
#include "guidance/TutorialSignals.h"
#include "level/LevelTest.h"
#include "level/LevelTriggers.h"
#include "level/orders/OrderCalculator.h"
#include "stations/StationSignals.h"

namespace Fizzwick2 {
namespace {

using namespace Constants;
using ScoringTest = LevelTest;

TEST_F(ScoringTest, AnItemIsPricedByItsIngredients) {
    Open();
    // An order is a set of flags joined with |, and its price depends on the venue too. The first
    // case costs 3 + 3 + 3 = 9; RED in venue 2 comes to 0 for price and patience alike.
    const struct {
        int venue, order, price, patience;
    } cases[] = {
        {0, RED | BLUE, 3 + 3 + 3, 6},
        {0, RED | SECOND_RED | CORK, 6 + 3 + 3 + 3, 8},
        {0, YELLOW | RIBBON, 3 + 4 + 4, 6},
        {0, FISH, 8, 7},
        {0, BURNT_FISH, 3, 6},
        {1, SCROLL | GUTS_SIGIL | ZEAL_SIGIL, 5 + 4 + 5, 7},
        {1, EARTH_STONE | ECHOING_RUNE, 6 + 8, 7},
        {1, WET_SCROLL, 0, 0},
        {2, RED, 0, 0},
    };
    for (const auto& [venue, order, price, patience] : cases) {
        EXPECT_EQ(OrderCalculator::CalculatePrice(venue, order), price) << order;
        EXPECT_EQ(OrderCalculator::CalculatePatience(venue, order), patience) << order;
        EXPECT_EQ(OrderCalculator::CalculateTipBonus(venue, order), 0) << order;
    }
}

TEST_F(ScoringTest, TheTipFollowsTheMoodInWhichAPatronLeaves) {
    Open(Barts(4, "red, blue"));
    const Heard<EarnTrigger> earned;
    const Heard<OnPaymentTapped> flights;
    for (const auto& [patience, share] : {std::pair{1.0f, 1.0f}, {0.5f, 0.5f}, {0.2f, 0.2f}}) {
        const Ref<Patron> patron = NextPatron();
        Serve(patron, RED);
        // Set after the first item, because serving restores patience. The last item restores
        // none, so this is the mood in which the patron leaves.
        patron->SetPatienceScale(patience);
        Tap(ServeFully(patron));
        EXPECT_EQ(earned.Last().payment, 12);
        // The full tip is 0.18 of the bill: 2.16 on 12 coins, then 1.08 at half patience and 0.432
        // at a fifth.
        EXPECT_FLOAT_EQ(earned.Last().tip, 12 * 0.18f * share);
    }
    EXPECT_EQ(flights.Last().paymentIndex, 7);
    EXPECT_EQ(flights.Last().tipIndex, 2);

    const Ref<Patron> halfServed = NextPatron();
    Serve(halfServed, BLUE);
    // Leaves about 0.04 seconds of patience, so the patron walks out during the wait with one of
    // two items served.
    halfServed->SetPatienceScale(0.001f);
    Wait(0.3f);
    // ServeFully never ran for this patron, so the pile is looked up by seat. It holds the 6 for
    // the blue item and no tip.
    Tap(Counter()->Seats()[halfServed->CounterPosition()].payment);
    EXPECT_EQ(earned.Last().payment, 6);
    EXPECT_EQ(earned.Last().tip, 0);
    EXPECT_EQ(Day().PatronsUnfulfilled(), 1);
    // Three patrons served in full give 3 each and the unfulfilled one gives 1. The other score
    // loses 2 for that patron.
    EXPECT_EQ(Session()->Level().resultData->PatronGivenXP(), 3 * 3 + 1);
    EXPECT_EQ(Session()->Level().resultData->PatronGivenPP(), 3 * 2 - 2);
}

TEST_F(ScoringTest, WorkersFurnishingsAndAppetizersAddToTheBill) {
    _prepare = [this] {
        using enum WorkerAbility;
        // Abilities and furnishing have to be in place before the level opens.
        for (const auto& [ability, value] : {std::pair{PotionDoubler, 1},
                                             {FinalMarkup, 0},
                                             {ProtectionFee, 1},
                                             {EntertainmentFee, 1},
                                             {TipMastery, 5}}) {
            _workers.AddWorkerAbility(ability, value);
        }
        _venues.SetFurnishingLevel(_venues.GetSaveFurnishingID(0, "decoration"), 1);
    };
    Open(Barts(2, "red, fish"));
    const Heard<EarnTrigger> earned;
    const Ref<Patron> first = NextPatron();
    Wait(12);
    EXPECT_TRUE(Serve(first, APPETIZER));
    EXPECT_TRUE(Serve(first, APPETIZER));
    Wait(0.1f);
    Tap(ServeFully(first));
    // Red is doubled and marked up (13), fish is marked up (9), and the fees add 5 and 10, making
    // 37.
    constexpr float Bill = (2 * 6 + 1) + (8 + 1) + 5 + 10;
    EXPECT_EQ(earned.Last().payment, Bill);
    // The bonuses add up to 1.35 before multiplying, giving 8.991. The twelve-second wait costs no
    // tip, as the appetizers came in between.
    EXPECT_FLOAT_EQ(earned.Last().tip, Bill * 0.18f * (1 + 0.2f + 0.1f + 0.05f));
    EXPECT_EQ(Day().AppetizersUsed(), 2);

    Tap(ServeFully(NextPatron()));
    EXPECT_EQ(earned.Last().payment, (6 + 1) + (8 + 1)) << "the doubling and the fees are used up";
}

TEST_F(ScoringTest, ACombosThirdSalePaysAndATutorialCanHoldIt) {
    Open(Barts(1));
    const Heard<ComboSignal> combo;
    // Publishes bare sales, so the combo is tested without any patron, price or delivery time.
    const auto sell = [] { Component::Publish(ItemSoldTrigger{.orderValue = RED}); };
    for (int sale = 0; sale < 4; ++sale) {
        sell();
        Wait(0.5f);
    }
    EXPECT_EQ(Day().ComboBonus(), 3);
    EXPECT_THAT(Day().ComboList(), testing::ElementsAre(2, 1, 1)) << "the fourth sale begins a new combo";

    // The timer may run down to one half and is held there, which is why ten seconds bring no
    // reset.
    Component::Publish(TutorialPauseComboTimer{.paused = true, .stopAtPercent = 0.5f});
    Wait(10);
    EXPECT_FALSE(combo.Last().reset);
    Component::Publish(TutorialPauseComboTimer{.paused = false});
    // The remaining half lasts longer than 2.1 seconds and at most 2.4, so these two waits pin
    // down the combo's length.
    Wait(2.1f);
    EXPECT_FALSE(combo.Last().reset);
    Wait(0.3f);
    EXPECT_TRUE(combo.Last().reset);
}

TEST_F(ScoringTest, EarningsCountWholeCoinsAndStarsFollowTheTargets) {
    Open("goalTargets: [100, 200, 300]");
    const Heard<GoalProgressUpdate> goal;
    Component::Publish(SpendTrigger{1.5f});
    // Spending from nothing shows 0, not a negative value, yet the amount is still deducted from
    // what is earned next.
    EXPECT_EQ(goal.Last().value, 0);
    // Fractions are dropped along the way, not at the end: 48.9 + 3.9 - 1.5 would be 51.3 and show
    // 51, but 50 is expected.
    Component::Publish(EarnTrigger{48.9f, 3.9f});
    for (const auto& [value, stars, progress] : {std::tuple{50, 0, 0.5f}, {150, 1, 0.25f}, {250, 2, -50 / 300.0f}}) {
        EXPECT_EQ(goal.Last().value, value);
        EXPECT_EQ(goal.Last().starCount, stars);
        EXPECT_FLOAT_EQ(goal.Last().progress, progress);
        // Earned after the checks, so each row describes the state before it. The last round
        // brings the value to 350, past every target.
        Component::Publish(EarnTrigger{100, 0});
    }
    EXPECT_EQ(goal.Last().starCount, 3);
    EXPECT_EQ(goal.Last().progress, 1);
}

// The type goes into the level text and also names the test case, so it has to be a plain
// alphanumeric word.
struct Goal {
    const char* type;
    // What the same two sales yield under this goal. Earnings are 24 for the bills, 3 whole coins
    // of tips and 3 for the combo, 30 in all; Items are two patrons with two items each.
    int reached;
};

class GoalTest : public LevelTest, public testing::WithParamInterface<Goal> {};

TEST_P(GoalTest, IsWonOnItsTargetAndMissedByOne) {
    const auto [type, reached] = GetParam();
    // The level is played twice, with the target met exactly and then one above what can be
    // reached, so a goal off by one fails in either direction.
    for (const int target : {reached, reached + 1}) {
        Open(fmt::format("goalType: {}, goalTargets: [{}], limitValue: 2, {}", type, target, Barts(2, "red, blue")));
        WaitFor([this] { return WaitingPatrons().size() == 2; });
        ServeFully(NextPatron());
        // At 0.4 the tip is still the half share of 1.08, the same as at 0.5.
        NextPatron()->SetPatienceScale(0.4f);
        ServeFully(NextPatron());

        const ResultsStartSignal& results = AwaitResults();
        EXPECT_EQ(results.goalProgress.value, reached);
        EXPECT_EQ(results.didComplete, target == reached);
    }
}

// Two bills of 12, with tips of 2.16 from a happy patron and 1.08 from a bored one, and one combo.
INSTANTIATE_TEST_SUITE_P(Level, GoalTest,
                         testing::Values(Goal{"Earnings", 30}, Goal{"Payments", 24}, Goal{"Tips", 3},
                                         Goal{"Patrons", 2}, Goal{"Hearts", 1}, Goal{"Items", 4},
                                         Goal{"ComboBonus", 3}),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
}  // namespace Fizzwick2
