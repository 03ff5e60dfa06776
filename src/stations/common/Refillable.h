#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "stations/common/Timers.h"
#include "stations/dragdrop/GenericButton.h"

namespace Fizzwick2 {

class IRefillable {
public:
    virtual ~IRefillable() = default;

    virtual void DidPressRefill() = 0;
};

/// The refill control of a station: the sign that asks for a refill, the glow that insists, the buttons that start
/// one and the dial that shows it. The buttons are there only while a refill is wanted.
class Refillable : public Component, public IGenericButtonDelegate {
public:
    /// The station ran empty and waits for a press.
    void Empty();
    void OnRefill();
    void ShowProgress(float progress);
    /// Puts everything away.
    void Full();
    bool WantsRefill() const { return _wantsRefill; }

    void SetRefillableIndicatorVisibility(bool shown) { _refillableIndicator->SetActive(shown); }
    /// The glow comes on after a while, unless it is on its way already.
    void StartGlowDelay();
    void StopGlowDelay() { _glowDelay.Stop(); }
    bool IsGlowing() const { return _glow->IsActiveSelf(); }

    Ref<IRefillable> refillDelegate;

private:
    void Awake() override;
    void DidPressButton(GenericButton& button) override;
    void SetWantsRefill(bool wants);
    void SetGlowing(bool glowing);

    std::vector<Ref<GenericButton>> _refillButtons;
    std::string _category;
    Ref<GameObject> _refillableIndicator;
    Ref<Animator> _indicatorAnimator;
    Ref<GameObject> _glow;
    Ref<Timer> _refillTimer;

    bool _wantsRefill = false;
    RoutineHandle _glowDelay;

    REFLECT(Refillable, Component, _refillButtons, _category, _refillableIndicator, _indicatorAnimator, _glow,
            _refillTimer);
};

}  // namespace Fizzwick2
