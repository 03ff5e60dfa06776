#pragma once

#include "framework/fsm/Fsm.h"
#include "gamedata/levels/OrderList.h"
#include "stations/dragdrop/GenericButton.h"

namespace Engine {
class SkeletonRenderer;
}

namespace Fizzwick2 {

class ObstacleManager;
class Payment;

/// Pops up behind a pile of coins, bides his time, and takes it unless he is tapped first.
class Thief : public Component, public IGenericButtonDelegate {
public:
    void Initialize(ObstacleManager& manager, const ObstacleAttributes& attributes, Ref<Payment> pile);

    /// Too late once he has reached for the coins.
    void KickThiefOut();
    /// The pile was collected under his nose.
    void FailedToSteal();
    /// He stays in view: his theft has lost the level.
    void StopMoving();

    void DidPressButton(GenericButton&) override { KickThiefOut(); }

private:
    void BuildStateMachine();
    void Appear();
    void Snatch();
    void SettleTheft();
    void TakeHit();
    void GiveUp();

    void LeaveWith(std::string_view animation);
    Routine SendAfter(float seconds, std::string_view event);
    /// Lingers, and lingers on while a lesson holds the player's hands, for nobody could shoo him away then.
    Routine WaitingToSteal();
    Routine Mutter(float lingerDelay);

    Ref<SkeletonRenderer> _thiefSkeleton;
    Ref<GenericButton> _button;

    Fsm _thiefFsm{"ThiefFsm"};
    Ref<ObstacleManager> _obstacleManager;
    ObstacleAttributes _attributes;
    /// Null once it has left the counter.
    Ref<Payment> _paymentToSteal;
    RoutineHandle _waiting;
    RoutineHandle _muttering;

    REFLECT(Thief, Component, _thiefSkeleton, _button);
};

}  // namespace Fizzwick2
