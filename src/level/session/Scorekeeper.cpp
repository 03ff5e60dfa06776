/*
 * Books what happens during a level into that level's statistics and reports how far its goal has
 * come. KeepScoreOf subscribes to the triggers, and their handlers write to the shared `_level`,
 * so it has to run before a price is asked for or a sale arrives. A change that counts for the
 * goal ends in AdvanceGoal, which stores the new total and publishes it. Changes in coins pass
 * through UpdateCoinConditions first, which picks the total that matters. CalculatePrice reads the
 * same sold counters that ItemSold raises, so a sale's price must be asked before the sale is
 * reported.
 */
#include "level/session/Scorekeeper.h"

#include "gamedata/workers/WorkerDataController.h"
#include "level/orders/OrderCalculator.h"
#include "level/orders/OrderItem.h"
#include "level/session/ComboCounter.h"
#include "level/session/PlayedLevel.h"
#include "stations/StationSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Scorekeeper);

namespace {

/// The length from which a combo earns coins.
constexpr int PayingCombo = 3;

/// A kind of item, of which a worker can double the price of the first few that are sold.
struct Ware {
    // Points to the counter rather than holding a number, so one Ware serves both to read the
    // count for a price and to raise it after a sale.
    int UntrackedStats::*sold;
    WorkerAbility doubler;
};

// In the potion shop, whatever is not exactly fish counts as a potion. Elsewhere the order value
// is tested bit by bit and scrolls come first, so an order with both bits counts as a scroll
// alone. An order with neither bit has no ware: it is not counted here and its price is not
// doubled.
std::optional<Ware> WareOf(int venue, int orderValue) {
    using enum WorkerAbility;
    if (VenueEnum{venue} == VenueEnum::PotionShop) {
        return orderValue == Constants::FISH ? Ware{&UntrackedStats::fishesSold, DaggerfishDoubler}
                                             : Ware{&UntrackedStats::potionsSold, PotionDoubler};
    }
    if (orderValue & Constants::SCROLL) return Ware{&UntrackedStats::scrollsSold, ScrollDoubler};
    if (orderValue & Constants::STONES) return Ware{&UntrackedStats::runesSold, RuneDoubler};
    return std::nullopt;
}

// Drops the fraction, so 12.9 coins count as 12 towards a goal.
int Whole(float amount) {
    return static_cast<int>(amount);
}

}  // namespace

void Scorekeeper::KeepScoreOf(std::shared_ptr<PlayedLevel> level) {
    // Must come before the Receive methods, which take their reference to the day's data from
    // `_level`.
    _level = std::move(level);
    _combo->Configure(_level->rules.combo);
    ReceiveEarnings();
    ReceiveMishaps();
    ReceiveTallies();
    Publish(GoalProgressUpdate{.sourcePos = {0, 0}});
}

void Scorekeeper::ReceiveEarnings() {
    // The handlers below keep this reference, so `dayData` must not be replaced while they are
    // subscribed.
    GameStats& day = *_level->dayData;
    Receive<ItemSoldTrigger>(&Scorekeeper::ItemSold);
    Receive<PatronServedTrigger>(&Scorekeeper::PatronServed);
    Receive<EarnTrigger>([this, &day](const EarnTrigger& earned) {
        day.SetPayments(day.Payments() + earned.payment);
        day.SetTips(day.Tips() + earned.tip);
        UpdateCoinConditions();
    });
    Receive<SpendTrigger>([this, &day](const SpendTrigger& trigger) {
        // Spending has a sum of its own and leaves payments and tips alone, so a goal on either of
        // those does not fall back when coins are spent.
        day.SetDiscardCost(day.DiscardCost() + trigger.spent);
        UpdateCoinConditions();
    });
    Receive<GainXPAndPPTrigger>([this](const GainXPAndPPTrigger& gain) {
        _level->resultData->AddPatronExperience(Whole(gain.xp), Whole(gain.pp));
    });
}

void Scorekeeper::ReceiveMishaps() {
    GameStats& day = *_level->dayData;
    Receive<PatronLeftTrigger>([this, &day](const PatronLeftTrigger& trigger) {
        day.SetPatronsLeft(day.PatronsLeft() + 1);
        // Leaving and being unfulfilled have separate counters but raise the same kind of mishap.
        Mishap(LevelFailType::UnfulfilledPatron, trigger.position);
    });
    Receive<PatronUnfulfilledTrigger>([this, &day](const PatronUnfulfilledTrigger& trigger) {
        day.SetPatronsUnfulfilled(day.PatronsUnfulfilled() + 1);
        Mishap(LevelFailType::UnfulfilledPatron, trigger.position);
    });
    Receive<ItemWastedTrigger>([this, &day](const ItemWastedTrigger& trigger) {
        day.AddOrderWasted(trigger.orderValue);
        Mishap(LevelFailType::WastedItem, trigger.position);
    });
    Receive<FishBurntTrigger>([this, &day](const FishBurntTrigger& trigger) {
        day.AddOrderOverdone(Constants::FISH);
        Mishap(LevelFailType::OverdoneItem, trigger.position);
    });
}

void Scorekeeper::ReceiveTallies() {
    GameStats& day = *_level->dayData;
    Receive<ItemsOrderedTrigger>([&day](const ItemsOrderedTrigger& order) { day.AddItemsOrdered(order.itemCount); });
    Receive<AppetizerUsedTrigger>([&day] { day.AddAppetizersUsed(); });
    Receive<FishCookedTrigger>([&day](const FishCookedTrigger& fish) {
        day.AddTimeEntry(static_cast<int>(Constants::PotionShopTime::DragonTime), fish.cookingTime);
    });
    Receive<ObstacleSuccessTrigger>(
        [&day](const ObstacleSuccessTrigger& trigger) { day.AddObstacleSucceeded(trigger.obstacleID); });
    Receive<ObstacleFoilTrigger>(
        [&day](const ObstacleFoilTrigger& trigger) { day.AddObstacleFoiled(trigger.obstacleID); });
    Receive<ObstaclePreventedTrigger>([this] { ++_level->untrackedStats.obstaclesPrevented; });
}

int Scorekeeper::CalculatePrice(int orderValue) const {
    const auto& workers = WorkerDataController::Get();
    int price = OrderCalculator::CalculatePrice(_level->venue, orderValue);
    const auto ware = WareOf(_level->venue, orderValue);
    // The count excludes the item being priced. With a base price of 10 and an ability value of 2,
    // counts 0 and 1 give 20, and count 2 gives 10 again.
    if (ware && _level->untrackedStats.*ware->sold < workers.GetAbilityValue(ware->doubler)) price *= 2;
    // Added after the doubling, so the bonus itself is not doubled.
    if (workers.AbilityIsActive(WorkerAbility::FinalMarkup)) price += Constants::FINAL_MARKUP_BONUS;
    return price;
}

void Scorekeeper::ItemSold(const ItemSoldTrigger& sale) {
    _level->dayData->AddOrder(sale.orderValue);
    ExtendCombo(sale);
    // The order was added above, so the total already includes this sale.
    if (GoalIs(LevelGoalType::Items)) AdvanceGoal(_level->dayData->TotalOrdersServed(), sale.sourcePos);
    if (const auto ware = WareOf(_level->venue, sale.orderValue)) ++(_level->untrackedStats.*ware->sold);
}

void Scorekeeper::ExtendCombo(const ItemSoldTrigger& sale) {
    GameStats& day = *_level->dayData;
    const int length = _combo->AddSale();
    day.AddCombo(length);
    // Shorter combos are recorded but pay nothing. Lengths 3, 4 and 5 pay one increment each, so a
    // combo that grows step by step to 5 has paid three.
    if (length < PayingCombo) return;

    day.SetComboBonus(day.ComboBonus() + _level->rules.combo.increment);
    UpdateCoinConditions();
    if (GoalIs(LevelGoalType::ComboBonus)) AdvanceGoal(Whole(day.ComboBonus()), sale.sourcePos);
    if (sale.orderItem) sale.orderItem->ShowCombo(length);
}

void Scorekeeper::PatronServed(const PatronServedTrigger& served) {
    GameStats& day = *_level->dayData;
    day.AddPatronServed(served.patronSaveKey);
    day.AddPatronHappiness(served.happiness);

    // A level without normal orders counts patrons here whatever its goal type, so its hearts are
    // not looked at.
    if (GoalIs(LevelGoalType::Patrons) || !_level->UseNormalOrders()) {
        AdvanceGoal(day.TotalPatronsServed(), served.sourcePos);
    } else if (GoalIs(LevelGoalType::Hearts)) {
        // The bubble's heart makes way for the one that flies to the goal bar.
        const Vec2 heartPosition = served.heartObj ? served.heartObj->Position() : Vec2(0, 0);
        if (served.heartObj) served.heartObj->SetActive(false);
        // The heart is hidden for each mood, but just the happy ones move the goal.
        if (served.happiness != PatronHappiness::Happy) return;
        AdvanceGoal(day.GetPatronHappinessCount(PatronHappiness::Happy), heartPosition, served.heartSprite);
    }
}

void Scorekeeper::UpdateCoinConditions() {
    const GameStats& day = *_level->dayData;
    switch (_level->conditions.goalType) {
        case LevelGoalType::Earnings: return AdvanceGoal(day.NetCoins());
        case LevelGoalType::Payments: return AdvanceGoal(Whole(day.Payments()));
        case LevelGoalType::Tips: return AdvanceGoal(Whole(day.Tips()));
        // With another goal, the net coins are still published, but as extra progress that leaves
        // the goal value untouched.
        default: return Publish(ExtraProgressUpdate{day.NetCoins()});
    }
}

void Scorekeeper::AdvanceGoal(int value, Vec2 sourcePos, Asset<Sprite> sprite) {
    // Takes the new total, not a step. It is stored first because the level builds the update from
    // its own state.
    _level->goalProgressValue = value;
    GoalProgressUpdate update = _level->GetGoalProgressUpdate();
    update.sourcePos = sourcePos;
    update.sprite = std::move(sprite);
    Publish(update);
}

bool Scorekeeper::GoalIs(LevelGoalType type) const {
    return _level->conditions.goalType == type;
}

}  // namespace Fizzwick2
