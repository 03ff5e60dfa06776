#pragma once

#include "framework/pools/PooledObject.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

/// Flies the coins of a collected payment to the counter that counts them.
class CoinAnimationHandler : public Component {
public:
    bool Animating() const { return _animationCount != 0; }

    void SetRootToUse(LevelGoalType goal) { _rootToUse = CountsCoins(goal) ? _coinRoot : _extraRoot; }
    void FlyCoins(const OnPaymentTapped& payment);

private:
    Routine Dispersing(OnPaymentTapped payment);
    Routine Flying(Ref<PooledObject> coin, Vec2 pile);

    Ref<GameObject> _coinRoot;
    Ref<GameObject> _extraRoot;

    Ref<GameObject> _rootToUse;
    int _animationCount = 0;  ///< Of bursts, not of coins.

    REFLECT(CoinAnimationHandler, Component, _coinRoot, _extraRoot);
};

}  // namespace Fizzwick2
