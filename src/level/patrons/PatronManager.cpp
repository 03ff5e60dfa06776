/*
 * Decides when patrons arrive, who they are and where they sit. An arrival routine fills
 * _patronQueue, and Seating takes entrants from it while seats are free. SpawnNextPatron reserves
 * a seat, plans the visit and hands it to Await, which keeps it in _pendingVisits until the bundle
 * has loaded; SpawnPatron then creates the figure. A seat stays occupied from its reservation
 * until SeatVacated, so loading patrons and uncollected payments block it too. Signals received in
 * Awake start and stop all this.
 */
#include "level/patrons/PatronManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "gamedata/levels/ClassicOrderList.h"
#include "gamedata/levels/OrderList.h"
#include "gamedata/patrons/PatronDataController.h"
#include "guidance/TutorialHooks.h"
#include "guidance/TutorialSignals.h"
#include "level/LevelTriggers.h"
#include "level/obstacles/ObstacleManager.h"
#include "level/session/ModuleDataController.h"
#include "level/session/ModuleManager.h"
#include "stations/StationSignals.h"
#include "stations/dragdrop/AutoDraggable.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PatronManager);

namespace {

// The bundles are numbered from 1 up to and including this.
constexpr int PatronBundleCount = 15;

}  // namespace

void PatronManager::Awake() {
    // PlanVisit and StandIn use the picker unchecked, so this signal has to come before the first
    // patron.
    Receive<LoadModuleSignal>([this] { _picker.emplace(); });
    Receive<InGameStartSignal>(&PatronManager::StartPatronRoutines);
    Receive<AutoServeTrigger>(
        [this](const AutoServeTrigger& item) { TryAutoServe(item.orderValue, item.autoDraggable); });
    Receive<PaymentDroppedTrigger>(
        [this](const PaymentDroppedTrigger& dropped) { PaymentIsDropped(dropped.index, dropped.payment); });
    Receive<ResultsStartSignal>([this] {
        StopAllRoutines();
        // A bundle that finishes loading later then finds no visit and brings nobody in.
        _pendingVisits.clear();
    });
    Receive<ResultsCoveringAreaSignal>([this] {
        // Goes through the children and not the seats, since a patron who is still walking out may
        // already have been replaced in their seat's entry.
        for (const auto& patron : GetComponentsInChildren<Patron>(true)) patron->EndGameCleanup();
    });
    ReceiveTutorialSignals();
}

void PatronManager::ReceiveTutorialSignals() {
    Receive<TutorialSpawnNextPatron>(
        [this](const TutorialSpawnNextPatron& signal) { SpawnTutorialPatron(signal.positionIndex); });
    Receive<TutorialSpawnAngryPatron>([this](const TutorialSpawnAngryPatron& signal) {
        // Set before spawning, because SpawnPatron uses the flag up on the next figure that
        // appears.
        _nextPatronAngry = true;
        SpawnTutorialPatron(signal.positionIndex);
    });
    Receive<TutorialPausePatronPatience>([this](const TutorialPausePatronPatience& signal) {
        _patienceTimerPauseAt = signal.paused ? std::optional(signal.stopAtPercent) : std::nullopt;
    });
    Receive<TutorialMultiplyPatronpatience>([this](const TutorialMultiplyPatronpatience& signal) {
        // Sets patience to a share of the maximum whatever is left: with 0.5, a patron with a
        // maximum of 40 has 20 afterwards, even if they had 10.
        for (const auto& patron : SeatedPatrons()) patron->SetPatienceScale(signal.multiplier);
    });
    Receive<TutorialSetPatronOrderHighlight>([this](const TutorialSetPatronOrderHighlight& signal) {
        for (const auto& patron : SeatedPatrons()) {
            if (signal.patronIndex == AnySeat || signal.patronIndex == patron->CounterPosition()) {
                patron->SetOrderHighlight(signal.on, signal.orderIndex);
            }
        }
    });
    // Used up by the next patron who leaves a payment.
    Receive<TutorialThiefPrep>([this] { _nextCoinUncollectable = true; });
}

void PatronManager::StartPatronRoutines() {
    // The signal comes again after every pause.
    if (std::exchange(_hasStarted, true)) return;
    StartRoutine(_moduleManager->Level().UseNormalOrders() ? ScriptedArrivals() : RandomArrivals());
    StartRoutine(Seating());
}

Routine PatronManager::ScriptedArrivals() {
    const PlayedLevel& level = _moduleManager->Level();
    const OrderList& script = *level.conditions.orderList;
    while (!_moduleManager->ShopIsClosed() && _patronsEnqueued < std::ssize(script.orderSets)) {
        // _patronsEnqueued is also the index of the next order set. At most one patron is queued
        // per frame, so several who are due together follow in successive frames.
        if (script.GetEntranceTime(_patronsEnqueued) <= level.timer) EnqueuePatron();
        co_await NextFrame();
    }
}

Routine PatronManager::RandomArrivals() {
    const PlayedLevel& level = _moduleManager->Level();
    while (!_moduleManager->ShopIsClosed()) {
        // When the queue is full, this arrival is skipped, but the interval still passes before
        // the next try.
        if (QueueLength() < Constants::ENDLESS_QUEUE_LIMIT) EnqueuePatron();
        co_await Seconds(level.conditions.classicList->GetVisitInterval(level.timer));
    }
}

void PatronManager::EnqueuePatron() {
    // The increment sits inside the log call, so that line cannot be removed on its own: the
    // script's arrivals rely on the count.
    Log::Info("ENQUEUEING PATRON #{}", _patronsEnqueued++);
    _patronQueue.push_back(EntrantType::Patron);
}

// Lets in at most one entrant per frame, and only while a seat is free.
Routine PatronManager::Seating() {
    const auto& limits = ModuleDataController::Get();
    while (!_moduleManager->ShopIsClosed() && limits.AdmitsMorePatrons()) {
        if (!_patronQueue.empty() && CountOccupiedSeats() < std::ssize(_seats)) {
            if (_patronQueue.front() == EntrantType::Patron) {
                Log::Info("ENTERING PATRON #{}", limits.PatronsLoaded().Value());
                SpawnNextPatron();
            } else {
                // An entrant who is not a patron leaves the queue whether bounced or let in to
                // loiter. For a patron, SpawnNextPatron removes the entry itself.
                if (!_obstacleManager->TryBounce()) _obstacleManager->SpawnLoiterer(AnySeat);
                _patronQueue.pop_front();
            }
        }
        co_await NextFrame();
    }
}

void PatronManager::SpawnTutorialPatron(int seat) {
    const Asset<OrderList>& script = _moduleManager->Level().conditions.orderList;
    // Advances the same count as ScriptedArrivals, so a patron sent in early is not queued a
    // second time.
    if (script && _patronsEnqueued < std::ssize(script->orderSets)) EnqueuePatron();
    SpawnNextPatron(seat);
}

/// Gives a seat to the first patron in the queue, who walks in as soon as their figure has loaded.
void PatronManager::SpawnNextPatron(int preferredSeat) {
    const auto entrant = std::ranges::find(_patronQueue, EntrantType::Patron);
    if (entrant == _patronQueue.end()) return Log::Warning("The level has no more patrons to send in");
    // Reserved only once a patron is found, so no seat is held for nobody. If none is free, the
    // patron stays in the queue.
    const auto seat = ReserveSeat(preferredSeat);
    if (!seat) return Log::Info("Cannot find possible positions");

    _patronQueue.erase(entrant);
    // Must come before AddPatronsLoaded: PlanVisit uses that count as the script index, so with a
    // count of 0 it reads entry 0.
    PatronVisit visit = PlanVisit(*seat);
    ModuleDataController::Get().AddPatronsLoaded();
    Await(std::move(visit));
}

// Without normal orders, the patron is a random pick and both orders and patience follow the
// level's timer. Otherwise the script names a patron by key, or just a type if the key is empty.
PatronVisit PatronManager::PlanVisit(int seat) const {
    const PatronPicker::Patrons present = Present();
    const PlayedLevel& level = _moduleManager->Level();
    if (!level.UseNormalOrders()) {
        const ClassicOrderList& mode = *level.conditions.classicList;
        const DifficultyConfig& difficulty = mode.GetConfigForTime(level.timer);
        return {_picker->GetPatronDataForType(PatronEventType::KnownAny, present), seat,
                mode.GetRandomOrders(level.timer), difficulty.patienceModifier, difficulty.minimumPatience};
    }
    const OrderList& script = *level.conditions.orderList;
    const int index = ModuleDataController::Get().PatronsLoaded().Value();
    const std::string key = script.GetPatronKey(index);
    const PatronData* patron = key.empty()
                                   ? _picker->GetPatronDataForType(script.GetOrderSet(index).patronType, present)
                                   : _picker->StandInFor(PatronDataController::Get().GetPatronDataForKey(key), present);
    return {patron, seat, script.GetOrders(index), script.patienceModifier, script.minimumPatience};
}

PatronPicker::Patrons PatronManager::Present() const {
    PatronPicker::Patrons present;
    for (const auto& patron : SeatedPatrons()) present.push_back(&patron->Data());
    // Patrons whose figures are still loading count as present, so the picker is told of them as
    // well.
    for (const PatronVisit& visit : _pendingVisits) present.push_back(visit.patron);
    return present;
}

void PatronManager::Await(PatronVisit visit) {
    if (!visit.patron) {
        // Nobody could be picked, so the seat that SpawnNextPatron reserved is given back.
        SeatVacated(visit.seat);
        // Even one who could not come counts, or the day would wait for them for ever.
        return ModuleDataController::Get().AddPatronsEntered();
    }
    // A copy, because visit is moved away before the name is used.
    const std::string bundle = visit.patron->skeletonKey.bundleName;
    // Listed before loading is requested, so DidLoadBundle finds the visit however soon it is
    // called.
    _pendingVisits.push_back(std::move(visit));
    AssetLoader::Instance()->LoadAssetBundle(bundle, this, &PatronManager::DidLoadBundle);
}

void PatronManager::DidLoadBundle(const std::string& bundleName, bool didLoad) {
    // The list is taken out first, because a failed figure leads through StandIn back to Await,
    // which appends to _pendingVisits during this loop. One call serves all visits that wait for
    // the same bundle; the others are put back.
    for (PatronVisit& visit : std::exchange(_pendingVisits, {})) {
        const AssetKey& key = visit.patron->skeletonKey;
        if (key.bundleName == bundleName) {
            SpawnPatron(std::move(visit), didLoad ? AssetLoader::Instance()->GetObjectForKey<Prefab>(key) : nullptr);
        } else {
            _pendingVisits.push_back(std::move(visit));
        }
    }
}

void PatronManager::SpawnPatron(PatronVisit visit, const Asset<Prefab>& figure) {
    // Returns before _nextPatronAngry is used up, so the flag is kept for the next figure that
    // does load.
    if (!figure) return StandIn(std::move(visit));
    visit.spawnAngry = std::exchange(_nextPatronAngry, false);
    Seat& seat = _seats.at(visit.seat);
    // Overwrites the previous guest's entry, who may still be on the way out.
    seat.patron = Instantiate<Patron>(figure, Owner());
    seat.patron->Initialize(std::move(visit), *this, *_moduleManager);
    ModuleDataController::Get().AddPatronsEntered();
}

void PatronManager::StandIn(PatronVisit visit) {
    // Others who were on their way with them are not told of again.
    const bool isToldOf =
        _picker->IsLeftOut(*visit.patron) || Assets::IsToldOf<Prefab>(visit.patron->skeletonKey.assetName);
    if (!isToldOf) Log::Error("The patron {} could not be loaded", visit.patron->characterKey);
    // Left out before picking again, so the picker already knows of the failure. The replacement
    // keeps the seat, orders and patience settings of the visit.
    _picker->LeaveOut(*visit.patron);
    visit.patron = _picker->GetPatronDataForType(PatronEventType::KnownAny, Present());
    Await(std::move(visit));
}

// The lane runs from left to right unless the walk mode reverses it; the seat is the same either
// way.
WalkingLane PatronManager::LaneTo(int seat, WalkMode walkMode) const {
    WalkingLane lane{_leftSpawn->Position(), _seats.at(seat).position->Position(), _rightSpawn->Position()};
    if (walkMode == WalkMode::RightToLeft) std::swap(lane.start, lane.exit);
    return lane;
}

// With seats 0 and 2 of four taken, a wish for 3 gives 3, while a wish for 2 gives 1 or 3 at
// random. The seat is marked at once, so it cannot be given away again while the figure loads.
std::optional<int> PatronManager::ReserveSeat(int preferred) {
    std::vector<int> vacant;
    for (int index = 0; index < std::ssize(_seats); ++index) {
        if (!_seats[index].isOccupied) vacant.push_back(index);
    }
    if (vacant.empty()) return std::nullopt;
    const int seat = std::ranges::find(vacant, preferred) != vacant.end() ? preferred : Random::Pick(vacant);
    _seats[seat].isOccupied = true;
    return seat;
}

// Leaves the patron's entry alone, since they may still be walking out.
void PatronManager::SeatVacated(int seat) {
    _seats.at(seat).isOccupied = false;
    _seats.at(seat).payment = nullptr;
}

int PatronManager::CountOccupiedSeats() const {
    return static_cast<int>(std::ranges::count_if(_seats, &Seat::isOccupied));
}

// Counts patrons who are walking in or still loading along with those waiting, but not those on
// their way out.
int PatronManager::CountOrderingPatrons() const {
    const auto isOrdering = [](const Seat& seat) {
        return seat.patron && seat.patron->State() != PatronState::Exiting;
    };
    return static_cast<int>(std::ranges::count_if(_seats, isOrdering) + std::ssize(_pendingVisits));
}

// Takes no account of state, so patrons who are entering or leaving are included and callers must
// filter for themselves.
std::vector<Ref<Patron>> PatronManager::SeatedPatrons() const {
    std::vector<Ref<Patron>> patrons;
    for (const Seat& seat : _seats) {
        if (seat.patron) patrons.push_back(seat.patron);
    }
    return patrons;
}

void PatronManager::PaymentIsDropped(int seat, Ref<Payment> payment) {
    _seats.at(seat).payment = payment;
    // Announced only if payments lie at all seats while someone is still queuing.
    if (ActivePaymentCount() == std::ssize(_seats) && !_patronQueue.empty()) Publish(TableFullWithPaymentsSignal{});
}

int PatronManager::ActivePaymentCount() const {
    return static_cast<int>(std::ranges::count_if(_seats, [](const Seat& seat) { return seat.payment != nullptr; }));
}

void PatronManager::CollectAllPayments() {
    for (const Seat& seat : _seats) {
        if (!seat.payment) continue;
        // Published anew for each payment, just before its collection starts.
        Publish(EndPaymentsInAir{});
        StartRoutine(seat.payment->AutoCollect());
    }
}

/// A worker carries the item to whoever has least patience left of those who asked for exactly that.
void PatronManager::TryAutoServe(int orderValue, Ref<AutoDraggable> autoDraggable) {
    std::vector<Ref<Patron>> takers = SeatedPatrons();
    std::erase_if(takers, [=](const Ref<Patron>& patron) {
        // Only a waiting patron accepts drops, so the others are ruled out before the item sets
        // off.
        return patron->State() != PatronState::Waiting || std::ranges::count(patron->GetOrders(), orderValue) == 0;
    });
    // Taking the minimum needs at least one element.
    if (takers.empty()) return;
    const Ref<Patron> taker =
        std::ranges::min(takers, {}, [](const Ref<Patron>& patron) { return patron->Patience(); });
    StartRoutine(autoDraggable->AutoDrag(taker->GetDropArea()));
    Publish(ActivateSpiritTrigger{WorkerId::niny});
}

void PatronManager::TogglePatronAbility(PatronAbility ability, bool shouldActivate) {
    // A count and not a flag: if two patrons share an ability and one leaves, 2 becomes 1 and it
    // stays active. An ability seen for the first time starts from 0.
    _activePatronAbilities[ability] += shouldActivate ? 1 : -1;
}

bool PatronManager::IsPatronAbilityActive(PatronAbility ability) const {
    const auto count = _activePatronAbilities.find(ability);
    return count != _activePatronAbilities.end() && count->second > 0;
}

// The callback is the one that Await uses, so a bundle loaded from this list brings in a patron
// only if a visit is waiting for it.
std::vector<AssetKeyCallback> PatronManager::GetAllLoadableItems() {
    std::vector<AssetKeyCallback> items;
    for (int number = 1; number <= PatronBundleCount; ++number) {
        const std::string name = fmt::format("vavar_evorez{}", number);
        items.push_back({{"patrons/" + name, name + "_SkeletonData"}, Bind(this, &PatronManager::DidLoadBundle)});
    }
    return items;
}

}  // namespace Fizzwick2
