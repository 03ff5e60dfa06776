#pragma once

#include "engine/animation/Skeleton.h"
#include "stations/StationSignals.h"
#include "stations/davezize/Fish.h"
#include "stations/dragdrop/GenericButton.h"

namespace Fizzwick2 {

struct DragonData {
    float preparationTime = 0;
    /// From cooked to burnt.
    float overcookTime = 0;
};

/// A dragon and the place on the grill in front of it. It breathes on a fish until that is burnt, or until it is told
/// to stop: by a tap once the fish is cooked, by the fish being picked up, or by a worker.
class Dragon : public Component, public IGenericButtonDelegate {
public:
    /// One that is not woken sleeps through the level, with a lid on its place.
    void Wake(int tableIndex, DragonData data);
    bool IsFree() const { return _isAwake && !_fishToCook; }
    bool IsRoasting() const { return _isRoasting; }
    Ref<Fish> FishToCook() const { return _fishToCook; }
    Vec2 TimerPosition() const { return _timerPosition->Position(); }

    /// Lays a raw fish in its place.
    Ref<Fish> ReceiveFish();
    void FreeFishSlot();
    void StartRoast();
    void EndRoast();

private:
    void Awake() override;
    void DidPressButton(GenericButton& button) override;
    Routine BreatheFire();
    Routine CountDown(float seconds);
    void PutOutFire();
    void Perform(std::string_view change, std::string_view loop);

    Ref<Skeleton> _dragonSpine;
    /// Has the bools Roasting and Alarm.
    Ref<Animator> _dragonAnimator;
    Ref<ParticleSystem> _fireParticle;
    Ref<DraggableProxy> _fishPosition;
    Ref<GameObject> _timerPosition;
    Ref<GameObject> _whileAsleep;

    int _tableIndex = 0;
    DragonData _dragonData;
    Ref<Fish> _fishToCook;
    RoutineHandle _roastRoutine;
    bool _isAwake = false;
    bool _isRoasting = false;
    bool _burnTimerActive = true;

    REFLECT(Dragon, Component, _dragonSpine, _dragonAnimator, _fireParticle, _fishPosition, _timerPosition,
            _whileAsleep);
};

}  // namespace Fizzwick2
