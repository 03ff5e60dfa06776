/*
 * Decides when thieves and loiterers come into a level, and creates them. LoadRoutines starts one
 * routine that enqueues obstacles, from a script or at random, and another that sends waiting
 * thieves to piles that can be stolen. Enqueued loiterers are handed to the patron manager, while
 * thieves are only a number in _thievesWaiting until ThiefRoutine acts on it. _obstaclesEnqueued
 * doubles as the position in the script, and the two counts of those entered choose each
 * newcomer's attributes. The tutorial's signals spawn their obstacles without waiting for the
 * script.
 */
#include "level/obstacles/ObstacleManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "framework/random/Shuffle.h"
#include "gamedata/levels/ClassicOrderList.h"
#include "gamedata/workers/WorkerDataController.h"
#include "guidance/TutorialHooks.h"
#include "guidance/TutorialSignals.h"
#include "level/LevelTriggers.h"
#include "level/obstacles/Loiterer.h"
#include "level/obstacles/Thief.h"
#include "level/patrons/PatronManager.h"
#include "level/session/ModuleManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ObstacleManager);

namespace {

/// How long a thief eyes a pile before he shows himself.
constexpr float LurkSeconds = 2;

}  // namespace

void ObstacleManager::Awake() {
    Shuffle::DoShuffle(_loitererSkins);
    Receive<InGameStartSignal>(&ObstacleManager::LoadRoutines);
    // Stops this component's routines only; a loiterer listens for the same signal and leaves by
    // himself.
    Receive<ResultsStartSignal>([this] { StopAllRoutines(); });
    Receive<TutorialSpawnThief>(
        [this](const TutorialSpawnThief& signal) { StartRoutine(SpawnTutorialThief(signal.index, signal.payment)); });
    Receive<TutorialSpawnLoiterer>([this](const TutorialSpawnLoiterer& signal) {
        _patronManager->EnqueueLoiterer();
        // Moves the script on by one, since ScriptedObstacles reads its next entry at this count.
        ++_obstaclesEnqueued;
        SpawnLoiterer(signal.positionIndex);
    });
}

void ObstacleManager::LoadRoutines() {
    // The signal comes again after every pause.
    if (std::exchange(_hasStarted, true)) return;
    // The choice decides which conditions are read: orderList for the script, classicList for
    // random obstacles. AttributesOf makes the same split.
    StartRoutine(_moduleManager->Level().UseNormalOrders() ? ScriptedObstacles() : RandomObstacles());
    StartRoutine(ThiefRoutine());
}

Routine ObstacleManager::ScriptedObstacles() {
    const PlayedLevel& level = _moduleManager->Level();
    const OrderList& script = *level.conditions.orderList;
    while (!_moduleManager->ShopIsClosed() && _obstaclesEnqueued < std::ssize(script.obstacles)) {
        const ObstacleEvent& next = script.GetObstacle(_obstaclesEnqueued);
        // Entries are taken strictly in list order, at most one a frame: with entrance times of 30
        // and 10, the second waits for the first and follows a frame after it.
        if (next.entranceTime <= level.timer) EnqueueObstacle(next.obstacle);
        co_await NextFrame();
    }
}

Routine ObstacleManager::RandomObstacles() {
    const PlayedLevel& level = _moduleManager->Level();
    const ClassicOrderList& mode = *level.conditions.classicList;
    while (!_moduleManager->ShopIsClosed()) {
        co_await Seconds(mode.GetObstacleInterval(level.timer));
        // Drawn after the wait, so that the type fits the level time at which it is enqueued.
        const ObstacleType type = mode.GetRandomObstacle(level.timer);
        // Here a loiterer only ever joins a queue that is full already.
        if (type != ObstacleType::Loiterer || _patronManager->QueueLength() >= Constants::ENDLESS_QUEUE_LIMIT) {
            EnqueueObstacle(type);
        }
    }
}

void ObstacleManager::EnqueueObstacle(ObstacleType type) {
    if (type == ObstacleType::Loiterer) {
        Log::Info("ENQUEUEING LOITERER INDEX#{}", _obstaclesEnqueued++);
        _patronManager->EnqueueLoiterer();
    } else if (type == ObstacleType::Thief) {
        Log::Info("ENQUEUEING THIEF INDEX#{}", _obstaclesEnqueued++);
        ++_thievesWaiting;
    }
}

/// One that the level does not describe is like the last that it does, or else a plain one.
ObstacleAttributes ObstacleManager::AttributesOf(ObstacleType type, int index) const {
    const PlayedLevel& level = _moduleManager->Level();
    if (!level.UseNormalOrders()) {
        // Looked up by level time; the index plays no part here.
        const ObstacleAttributes* attributes = level.conditions.classicList->GetObstacleAttributes(type, level.timer);
        return attributes ? *attributes : ObstacleAttributes{};
    }
    const OrderList& script = *level.conditions.orderList;
    const auto count = static_cast<int>(std::ranges::count(script.obstacles, type, &ObstacleEvent::obstacle));
    // With two thieves in the script, an index of 5 is cut to 1 and gives the second one's
    // attributes again.
    return count > 0 ? script.GetObstacleOfType(type, std::min(index, count - 1)).attributes : ObstacleAttributes{};
}

bool ObstacleManager::TryBounce() {
    const int prevented = _moduleManager->Level().untrackedStats.obstaclesPrevented;
    // At an ability value of 2, counts of 0 and 1 turn the thief away and a count of 2 lets him
    // in. A true result has already published the trigger, so ask only when a thief is about to
    // appear.
    if (prevented >= WorkerDataController::Get().GetAbilityValue(WorkerAbility::Bouncer)) return false;
    Publish(ObstaclePreventedTrigger{});
    return true;
}

Routine ObstacleManager::ThiefRoutine() {
    while (!_moduleManager->ShopIsClosed()) {
        if (const auto seat = _thievesWaiting > 0 ? ChooseSeatToRob() : std::nullopt) {
            const Ref<Payment> pile = PaymentAt(*seat);
            co_await Seconds(LurkSeconds);
            // Piles are pooled: this one may have been collected and be lying somewhere else by now.
            if (PaymentAt(*seat) == pile && pile->CanBeStolen() && _moduleManager->LevelTimerActive()) {
                if (!TryBounce()) SpawnThief(*seat);
                // A thief who is turned away is used up like one who spawns. If the pile changed
                // during the wait, the count stays and the loop chooses a seat again. The floor of
                // 0 matters because SpawnTutorialThief may have lowered the count meanwhile.
                _thievesWaiting = std::max(0, _thievesWaiting - 1);
            }
        }
        co_await NextFrame();
    }
}

std::optional<int> ObstacleManager::ChooseSeatToRob() const {
    std::vector<int> seats;
    for (int seat = 0; seat < std::ssize(_patronManager->Seats()); ++seat) {
        // Entries are not erased when a thief is done, so the reference itself is tested as well.
        const bool hasThief = _activeThieves.contains(seat) && _activeThieves.at(seat);
        if (!hasThief && PaymentAt(seat) && PaymentAt(seat)->CanBeStolen()) seats.push_back(seat);
    }
    return seats.empty() ? std::nullopt : std::optional(Random::Pick(seats));
}

Ref<Payment> ObstacleManager::PaymentAt(int seat) const {
    return _patronManager->Seats().at(seat).payment;
}

void ObstacleManager::SpawnThief(int seat) {
    const Ref<Thief> thief = _activeThieves[seat] = Instantiate<Thief>(_thiefTemplate, Owner());
    thief->Owner()->SetPosition(_patronManager->Seats().at(seat).position->Position());
    thief->Initialize(*this, AttributesOf(ObstacleType::Thief, _thievesEntered++), PaymentAt(seat));
}

Routine ObstacleManager::SpawnTutorialThief(int seat, Ref<Payment> bait) {
    co_await Seconds(LurkSeconds);
    // The bait may be gone after the wait, and then no thief comes. TryBounce is not asked here,
    // so a worker's ability cannot keep the tutorial's thief away.
    if (PaymentAt(seat) != bait) co_return;
    SpawnThief(seat);
    Publish(TutorialThiefSpawnedSignal{seat});
    bait->EnableCollection();
    _thievesWaiting = std::max(0, _thievesWaiting - 1);
}

void ObstacleManager::RefreshThief(float interval, Thief& thief) {
    StartRoutine([this, interval]() -> Routine {
        co_await Seconds(interval);
        // Gives back an index, so that the returning thief does not use up the attributes of the
        // next: after a single thief the count goes from 1 to 0, and the next to enter gets index
        // 0 again.
        --_thievesEntered;
        ++_thievesWaiting;
    });
    if (!_moduleManager->Level().FailsOn(LevelFailType::CoinsStolen)) return;
    // Stopped before the failure is reported, so that the position passed on is where he stays.
    thief.StopMoving();
    _moduleManager->LevelFailed(LevelFailType::CoinsStolen, thief.Owner()->Position());
}

void ObstacleManager::SpawnLoiterer(int preferredSeat) {
    const auto seat = _patronManager->ReserveSeat(preferredSeat);
    // Leaves before any count changes, so a loiterer without a seat uses up neither attributes nor
    // a skin.
    if (!seat) return;
    const ObstacleAttributes attributes = AttributesOf(ObstacleType::Loiterer, _loiterersEntered++);
    const auto loiterer = Instantiate<Loiterer>(_loitererTemplate, Owner());
    // Skins in the attributes count from 1, and 0 means none is set: 4 becomes index 3. Otherwise
    // the list shuffled in Awake is used in turn and starts over at its end, so it must not be
    // empty.
    loiterer->SetSkinIndex(attributes.skin != 0 ? attributes.skin - 1
                                                : _loitererSkins[_loitererSkinsUsed++ % _loitererSkins.size()]);
    loiterer->LoitererEnter(*this, *seat, _patronManager->LaneTo(*seat, WalkMode::RightToLeft), attributes.xpGiven);
}

void ObstacleManager::LoitererIsKicked(int seat) {
    _patronManager->SeatVacated(seat);
}

}  // namespace Fizzwick2
