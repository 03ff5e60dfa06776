#pragma once

#include <deque>
#include <map>

#include "framework/SignalComponent.h"
#include "framework/assets/AssetLoader.h"
#include "level/patrons/Patron.h"
#include "level/patrons/PatronPicker.h"
#include "level/patrons/Payment.h"

namespace Engine {
class Prefab;
}

namespace Fizzwick2 {

class AutoDraggable;
class ObstacleManager;

/// Who can queue for a seat.
enum class EntrantType { Patron, Loiterer };

/// One place at the counter.
struct Seat {
    Ref<GameObject> position;
    Ref<GameObject> bubblePosition;
    /// What a dragged item's distance is measured to.
    Ref<GameObject> touchFocusPosition;

    /// From the moment that it is given to someone until they, and any coins that they left, are gone.
    bool isOccupied = false;
    /// The last to sit here, who may be walking out by now.
    Ref<Patron> patron;
    Ref<Payment> payment;

    REFLECT_RECORD(Seat, position, bubblePosition, touchFocusPosition);
};

/// The counter of a level: its seats, the queue for them, the patrons on them and the coins that they leave.
class PatronManager : public SignalComponent, public IPaymentDelegate, public IAssetLoadable {
public:
    static constexpr int AnySeat = -1;

    const std::vector<Seat>& Seats() const { return _seats; }
    WalkingLane LaneTo(int seat, WalkMode walkMode) const;
    /// Takes the seat asked for if it is free, and otherwise any that is.
    std::optional<int> ReserveSeat(int preferred = AnySeat);
    void SeatVacated(int seat);
    int CountOccupiedSeats() const;
    /// Those who have a seat and are not leaving it.
    int CountOrderingPatrons() const;

    void EnqueueLoiterer() { _patronQueue.push_back(EntrantType::Loiterer); }
    int QueueLength() const { return static_cast<int>(_patronQueue.size()); }

    int ActivePaymentCount() const;
    /// Has every pile collect itself shortly.
    void CollectAllPayments();
    void ReceivedPayment(int tableIndex) override { SeatVacated(tableIndex); }

    /// An ability is active while a patron who has it is waiting.
    void TogglePatronAbility(PatronAbility ability, bool shouldActivate);
    bool IsPatronAbilityActive(PatronAbility ability) const;

    /// The share of their patience below which a tutorial keeps patrons from losing more.
    std::optional<float> PatienceTimerPauseAt() const { return _patienceTimerPauseAt; }
    /// True once after a tutorial asked for a pile to bait its thief with.
    bool TakeNextCoinUncollectable() { return std::exchange(_nextCoinUncollectable, false); }

    std::vector<AssetKeyCallback> GetAllLoadableItems() override;

protected:
    void Awake() override;
    void OnEnable() override { AssetLoader::AddLoadable(this); }
    void OnDisable() override { AssetLoader::RemoveLoadable(this); }

private:
    void ReceiveTutorialSignals();

    void StartPatronRoutines();
    Routine ScriptedArrivals();
    Routine RandomArrivals();
    Routine Seating();
    void EnqueuePatron();

    void SpawnNextPatron(int preferredSeat = AnySeat);
    void SpawnTutorialPatron(int seat);
    PatronVisit PlanVisit(int seat) const;
    /// Those seated and those on their way.
    PatronPicker::Patrons Present() const;
    /// The patron walks in as soon as their figure has loaded. If no one can come, the seat is free again.
    void Await(PatronVisit visit);
    void DidLoadBundle(const std::string& bundleName, bool didLoad);
    void SpawnPatron(PatronVisit visit, const Asset<Prefab>& figure);
    /// One whose figure cannot be had is told of once and left out, and someone else comes with their orders.
    void StandIn(PatronVisit visit);

    void PaymentIsDropped(int seat, Ref<Payment> payment);
    void TryAutoServe(int orderValue, Ref<AutoDraggable> autoDraggable);
    std::vector<Ref<Patron>> SeatedPatrons() const;

    Ref<ModuleManager> _moduleManager;
    Ref<ObstacleManager> _obstacleManager;
    std::vector<Seat> _seats;
    /// Out of sight, at the two ends of the room.
    Ref<GameObject> _leftSpawn;
    Ref<GameObject> _rightSpawn;

    std::optional<PatronPicker> _picker;
    std::deque<EntrantType> _patronQueue;
    int _patronsEnqueued = 0;
    /// Those who have a seat and wait for their figure to load.
    std::vector<PatronVisit> _pendingVisits;
    std::map<PatronAbility, int> _activePatronAbilities;
    bool _hasStarted = false;

    std::optional<float> _patienceTimerPauseAt;
    bool _nextCoinUncollectable = false;
    bool _nextPatronAngry = false;

    REFLECT(PatronManager, SignalComponent, _moduleManager, _obstacleManager, _seats, _leftSpawn, _rightSpawn);
};

}  // namespace Fizzwick2
