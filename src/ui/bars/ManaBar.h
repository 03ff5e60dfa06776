#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Label.h"
#include "framework/SignalComponent.h"

namespace Fizzwick2 {

/// Counts down to the next point of mana, on the trusted clock.
class ManaCountdown : public Component {
public:
    /// Empty once the time is up.
    static std::string TextFor(TimeSpan remaining);
    /// An amount over the player's capacity.
    static std::string AmountText(int mana);

    /// The passing of time may have changed the player's mana.
    Event<> Regenerated;

    /// Grants what has accrued, lets the timer run and shows it.
    void Begin();
    void StartManaTimer(bool shouldShow, DateTime nextManaTime);

private:
    void OnEnable() override;
    void Settle();
    Routine UpdateManaTimer(bool shouldShow, DateTime nextManaTime);

    Ref<Animator> _manaTickAnimator;
    Ref<GameObject> _manaTimerContainer;
    Ref<Label> _manaTimer;
    RoutineHandle _manaTimerRoutine;

    REFLECT(ManaCountdown, Component, _manaTickAnimator, _manaTimerContainer, _manaTimer);
};

/// The mana counter of the screens on which it is spent. Its template is ui/mana_bar.
class ManaBar : public BaseDisposable {
public:
    /// For its screen to call while that initialises.
    void InitializeRoutine();
    void UpdateManaText();

private:
    void OnEnable() override;

    Ref<ManaCountdown> _countdown;
    Ref<Label> _manaText;

    REFLECT(ManaBar, BaseDisposable, _countdown, _manaText);
};

}  // namespace Fizzwick2
