#pragma once

#include "level/patrons/Walking.h"
#include "stations/dragdrop/GenericButton.h"

namespace Engine {
class SkeletonRenderer;
}

namespace Fizzwick2 {

class ObstacleManager;

/// Takes a seat, orders nothing, and stays until tapped.
class Loiterer : public Component, public IGenericButtonDelegate {
public:
    /// From 0.
    void SetSkinIndex(int index);
    void LoitererEnter(ObstacleManager& manager, int seat, const WalkingLane& lane, float xpGiven);

    void DidPressButton(GenericButton&) override { KickLoiterer(true); }

private:
    Routine Loiter();
    /// Only being pressed by the player gives experience.
    void KickLoiterer(bool pressed);
    Routine WalkOut();

    Ref<SkeletonRenderer> _skeleton;
    Ref<GenericButton> _button;
    /// World units a second.
    float _walkSpeed = 1.7f;

    Ref<ObstacleManager> _obstacleManager;
    int _seat = 0;
    WalkingLane _lane;
    float _xpGiven = 0;
    bool _isWoman = false;
    /// Runs until the loiterer is kicked out.
    RoutineHandle _loitering;

    REFLECT(Loiterer, Component, _skeleton, _button, _walkSpeed);
};

}  // namespace Fizzwick2
