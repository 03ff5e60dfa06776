#pragma once

#include <array>

#include "framework/SignalComponent.h"
#include "gamedata/levels/OrderList.h"

namespace Engine {
class Prefab;
}

namespace Fizzwick2 {

class ModuleManager;
class PatronManager;
class Payment;
class Thief;

/// Sends in the thieves and loiterers of a level. A thief waits here until there is a pile to steal; a loiterer queues
/// for a seat among the patrons.
class ObstacleManager : public SignalComponent {
public:
    /// Asks the bouncer, if there is one and he has not had his fill, to turn away the obstacle that is next.
    bool TryBounce();
    /// Does nothing when every seat is taken.
    void SpawnLoiterer(int preferredSeat);
    void LoitererIsKicked(int seat);
    /// The thief got away with a pile, and will be back after the interval.
    void RefreshThief(float interval, Thief& thief);

protected:
    void Awake() override;

private:
    void LoadRoutines();
    Routine ScriptedObstacles();
    Routine RandomObstacles();
    void EnqueueObstacle(ObstacleType type);
    ObstacleAttributes AttributesOf(ObstacleType type, int index) const;

    Routine ThiefRoutine();
    std::optional<int> ChooseSeatToRob() const;
    Ref<Payment> PaymentAt(int seat) const;
    void SpawnThief(int seat);
    Routine SpawnTutorialThief(int seat, Ref<Payment> bait);

    Ref<ModuleManager> _moduleManager;
    Ref<PatronManager> _patronManager;
    Asset<Prefab> _thiefTemplate;
    Asset<Prefab> _loitererTemplate;

    bool _hasStarted = false;
    /// In a scripted level, also the index of the next event.
    int _obstaclesEnqueued = 0;
    int _thievesWaiting = 0;
    /// Which of the level's events of its kind describes the next one.
    int _thievesEntered = 0;
    int _loiterersEntered = 0;
    /// By seat.
    std::map<int, Ref<Thief>> _activeThieves;
    std::array<int, 5> _loitererSkins{0, 1, 2, 3, 4};
    std::size_t _loitererSkinsUsed = 0;

    REFLECT(ObstacleManager, SignalComponent, _moduleManager, _patronManager, _thiefTemplate, _loitererTemplate);
};

}  // namespace Fizzwick2
