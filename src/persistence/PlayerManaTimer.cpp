/*
 * Pays out mana for time passed in two ways: CheckDurationClaim grants the whole intervals since
 * the last mana time in one go, while the ManaTimer routine waits and grants them singly. Both
 * move that time forward as they grant, which keeps an interval from being paid twice. _hasTimer
 * marks a running routine, and new target times reach the displays through AnnounceNextMana and
 * StopManaTimer.
 */
#include "persistence/PlayerManaTimer.h"

#include "commerce/analytics/AnalyticsController.h"
#include "online/TimeCheatPreventionController.h"
#include "persistence/PlayerDataController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(PlayerManaTimer);

namespace {

constexpr TimeSpan Interval = TimeSpan::FromTicks(TimeSpan::TicksPerHour / Constants::MANA_RECHARGE_RATE);

PlayerDataController& Player() {
    return PlayerDataController::Get();
}

DateTime TrustedNow() {
    return TimeCheatPreventionController::Get().GetAdjustedTime();
}

/// The capacity is looked up every time, so that no level-up, sync or reset can leave a stale one behind.
int MissingMana() {
    // Mana above the capacity counts as none missing; std::clamp in the catch-up needs an upper
    // bound of at least 0.
    return std::max(0, Player().GetMaxManaCapacity() - Player().Mana());
}

}  // namespace

void PlayerManaTimer::CanUseTimers(bool canUse) {
    _canUse = canUse;
    if (!canUse) StopManaTimer();
}

void PlayerManaTimer::CheckDurationClaim() {
    const DateTime lastManaTime = Player().GetLastManaTime();
    // Whole intervals only: after 25 minutes at 10 minutes each, 2 are earned, and the last mana
    // time moves on by 20 minutes. Clamping in 64 bits turns a clock set back into 0 and keeps a
    // long absence from overflowing the int.
    const int64_t earned = (TrustedNow() - lastManaTime).Ticks() / Interval.Ticks();
    if (const auto granted = static_cast<int>(std::clamp<int64_t>(earned, 0, MissingMana())); granted > 0) {
        Player().EarnMana(granted);
        // The part of an interval that has already passed counts towards the next mana.
        Player().SetLastManaTime(lastManaTime + TimeSpan::FromTicks(granted * Interval.Ticks()));
        Player().Save(SaveDataType::SoftData);
        AnalyticsController::Get().TriggerManaGenerated(granted);
        AnnounceNextMana(Player().GetLastManaTime() + Interval);
        // A running timer still waits for a moment that the catch-up has just paid for.
        if (_hasTimer) StartManaTimer(_nextManaTime - TrustedNow());
    }
    if (MissingMana() == 0) StopManaTimer();
}

void PlayerManaTimer::UpdateManaCounter() {
    if (MissingMana() == 0) {
        if (_hasTimer) StopManaTimer();
        return;
    }
    if (_hasTimer) return;
    const DateTime next = Player().GetLastManaTime() + Interval;
    const DateTime now = TrustedNow();
    if (next > now) {
        StartManaTimer(next - now);
    } else {
        // Overdue mana is left to the catch-up, and no timer starts here.
        Log::Info("Next time < now\nNextTime: {}\nNow: {}", next.ToString(), now.ToString());
    }
}

void PlayerManaTimer::DidSpendManaCheck() {
    if (_hasTimer || MissingMana() == 0) return;
    Log::Info("New Mana Timer Routine: Time until Next Mana Earned: {} Seconds", Interval.TotalSeconds());
    // While the tank was full this time stood still; left as it was, the catch-up would pay for
    // that period.
    Player().SetLastManaTime(TrustedNow());
    StartManaTimer(Interval);
}

void PlayerManaTimer::Recalculate() {
    // UpdateManaCounter leaves a running timer alone, so it has to be stopped first.
    StopManaTimer();
    UpdateManaCounter();
}

void PlayerManaTimer::StartManaTimer(TimeSpan initialWait) {
    if (!_canUse) return;
    _hasTimer = true;
    RestartRoutine(_manaRoutine, ManaTimer(initialWait));
}

void PlayerManaTimer::StopManaTimer() {
    _manaRoutine.Stop();
    _hasTimer = false;
    _nextManaTime = TrustedNow();
    Publish(StartManaTimerSignal{false, _nextManaTime});
}

Routine PlayerManaTimer::ManaTimer(TimeSpan initialWait) {
    AnnounceNextMana(TrustedNow().AddSeconds(std::trunc(initialWait.TotalSeconds())));
    for (TimeSpan wait = initialWait; MissingMana() > 0; wait = Interval) {
        co_await Seconds(static_cast<float>(wait.TotalSeconds()));
        // A sync may have filled the tank meanwhile.
        if (MissingMana() > 0) GrantOneMana();
    }
    if (_hasTimer) StopManaTimer();
}

void PlayerManaTimer::GrantOneMana() {
    Log::Info("EARN ONE MANA");
    // Earned before the announcement, which hides the countdown once no mana is missing.
    Player().EarnMana(1);
    Player().SetLastManaTime(TrustedNow());
    Player().Save(SaveDataType::SoftData);
    Publish(ManaTickSignal{});
    AnnounceNextMana(TrustedNow() + Interval);
    AnalyticsController::Get().TriggerManaGenerated(1);
}

void PlayerManaTimer::AnnounceNextMana(DateTime time) {
    _nextManaTime = time;
    Publish(StartManaTimerSignal{MissingMana() > 0, time});
}

}  // namespace Fizzwick2
