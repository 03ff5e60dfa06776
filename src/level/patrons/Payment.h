#pragma once

#include "stations/dragdrop/GenericButton.h"

namespace Engine {
class Skeleton;
}

namespace Fizzwick2 {

class Thief;

class IPaymentDelegate {
public:
    virtual ~IPaymentDelegate() = default;
    /// The pile at that seat was collected or stolen.
    virtual void ReceivedPayment(int tableIndex) = 0;
};

/// The pile of coins that a patron leaves on the counter. It is pooled, and goes back once it is collected or stolen.
class Payment : public Component, public IGenericButtonDelegate {
public:
    void Initialize(Ref<IPaymentDelegate> paymentDelegate, int tableIndex);
    void SetValue(float payment, float tip);
    /// Makes it the bait of the tutorial's thief: it cannot be touched until he is there.
    void SetTutorialFlag();

    int TableIndex() const { return _tableIndex; }
    bool IsCollected() const { return _isCollected; }

    void CollectPayment();
    /// Collects it a little later, if nobody has by then.
    Routine AutoCollect();
    void EnableCollection() { _button->isActive = true; }
    void DisableCollection() { _button->isActive = false; }

    bool CanBeStolen() const { return !_isCollected && !_tutorialFlag && !_thief; }
    void WillGetStolen(Ref<Thief> thief) { _thief = thief; }
    void DidGetStolen();
    void WontGetStolen();

    void DidPressButton(GenericButton& button) override;

private:
    void CallCollector();
    void LeaveCounter();

    Ref<GenericButton> _button;
    Ref<Skeleton> _skeletonAnimation;

    Ref<IPaymentDelegate> _paymentDelegate;
    int _tableIndex = 0;
    float _payment = 0;
    float _tip = 0;
    bool _isCollected = false;
    bool _tutorialFlag = false;
    Ref<Thief> _thief;
    RoutineHandle _collectorRoutine;

    REFLECT(Payment, Component, _button, _skeletonAnimation);
};

}  // namespace Fizzwick2
