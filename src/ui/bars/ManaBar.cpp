/*
 * Shows the player's mana and a countdown to the next point. Signals start or restart a routine
 * that rewrites the countdown each second, while ticks and fetched online time raise Regenerated
 * for listeners. The bar updates its own amount on resource events.
 */
#include "ui/bars/ManaBar.h"

#include "engine/core/Format.h"
#include "online/OnlineSignals.h"
#include "online/TimeCheatPreventionController.h"
#include "persistence/PlayerDataController.h"
#include "persistence/PlayerDataSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ManaCountdown);
REGISTER_COMPONENT(ManaBar);

// 125 seconds give 2 minutes and 5 seconds, 45 give seconds alone, and zero or less gives an empty
// text.
std::string ManaCountdown::TextFor(TimeSpan remaining) {
    const Amount seconds{remaining.Seconds(), "unit.seconds"};
    if (remaining.TotalMinutes() >= 1)
        return Format(Translate("mana.next"), AmountsText({{remaining.Minutes(), "unit.minutes"}, seconds}));
    return remaining > TimeSpan() ? Format(Translate("mana.next"), AmountsText({seconds})) : "";
}

std::string ManaCountdown::AmountText(int mana) {
    return Format("{0}/{1}", mana, PlayerDataController::Get().GetMaxManaCapacity());
}

void ManaCountdown::OnEnable() {
    ReceiveWhileEnabled<StartManaTimerSignal>(
        [this](const StartManaTimerSignal& timer) { StartManaTimer(timer.showTimer, timer.nextManaTime); });
    ReceiveWhileEnabled<ManaTickSignal>([this] {
        _manaTickAnimator->SetTrigger("tick");
        Regenerated();
    });
    ReceiveWhileEnabled<FetchedOnlineTimeSignal>([this] {
        Settle();
        Regenerated();
    });
    // Signals are received only while enabled, so a timer that started before is picked up from
    // the player's data.
    const auto& player = PlayerDataController::Get();
    StartManaTimer(player.HasManaTimer(), player.GetNextManaTime());
}

void ManaCountdown::Begin() {
    PlayerDataController::Get().CanUseTimers(true);
    Settle();
}

void ManaCountdown::Settle() {
    PlayerDataController::Get().CheckDurationClaim();
    PlayerDataController::Get().UpdateManaTimers();
}

void ManaCountdown::StartManaTimer(bool shouldShow, DateTime nextManaTime) {
    if (!Owner()->IsActiveInHierarchy()) return;  // The header stops the timer on its way out.
    // Restarting replaces the old loop, so two never write to the label with different times.
    RestartRoutine(_manaTimerRoutine, UpdateManaTimer(shouldShow, nextManaTime));
}

Routine ManaCountdown::UpdateManaTimer(bool shouldShow, DateTime nextManaTime) {
    while (true) {
        // Worked out from the clock on each pass, not counted down, so late wake-ups do not add
        // up. When time is up the text is empty, which hides the container, but the loop runs on.
        _manaTimer->SetText(TextFor(nextManaTime - TimeCheatPreventionController::Get().GetAdjustedTime()));
        _manaTimerContainer->SetActive(shouldShow && !_manaTimer->Text().empty());
        co_await Seconds(1);
    }
}

void ManaBar::OnEnable() {
    ReceiveWhileEnabled<UpdateResourceEvent>(&ManaBar::UpdateManaText);
    UpdateManaText();
}

void ManaBar::InitializeRoutine() {
    _countdown->Begin();
    // Follows Begin, which may have changed the mana.
    UpdateManaText();
}

void ManaBar::UpdateManaText() {
    _manaText->SetText(ManaCountdown::AmountText(PlayerDataController::Get().Mana()));
}

}  // namespace Fizzwick2
