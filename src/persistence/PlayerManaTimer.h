#pragma once

#include "engine/core/DateTime.h"
#include "framework/SignalComponent.h"

namespace Fizzwick2 {

/// Regenerates mana, one every ten minutes of the trusted clock, up to the capacity of the player's level. A timer runs
/// while a screen that shows mana allows it; a catch-up grants what accrued while none ran.
class PlayerManaTimer : public SignalComponent {
public:
    bool HasTimer() const { return _hasTimer; }
    DateTime NextManaTime() const { return _nextManaTime; }

    /// Forbidding timers stops a running one.
    void CanUseTimers(bool canUse);
    /// The catch-up. It starts no timer: follow it with `UpdateManaCounter`.
    void CheckDurationClaim();
    /// Starts or stops the timer to suit the mana held.
    void UpdateManaCounter();
    /// Spending while no timer runs begins a whole interval.
    void DidSpendManaCheck();
    /// Starts afresh after the capacity or the whole save has changed.
    void Recalculate();

private:
    void StartManaTimer(TimeSpan initialWait);
    void StopManaTimer();
    Routine ManaTimer(TimeSpan initialWait);
    void GrantOneMana();
    void AnnounceNextMana(DateTime time);

    bool _canUse = false;
    bool _hasTimer = false;
    DateTime _nextManaTime;
    RoutineHandle _manaRoutine;

    REFLECT(PlayerManaTimer, SignalComponent)
};

}  // namespace Fizzwick2
