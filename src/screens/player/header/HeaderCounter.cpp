/*
 * Shows one resource in the header and animates its gains. Gains are measured from the snapshot
 * amount in _shown, while _displayed holds what the label says and _heading where it will end.
 * Icons launch first, and the count starts once the first has landed.
 */
#include "screens/player/header/HeaderCounter.h"

#include "framework/motion/Lerper.h"
#include "persistence/PlayerDataController.h"
#include "ui/bars/ManaBar.h"

namespace Fizzwick2 {
namespace {

constexpr float SecondsBetweenBursts = 0.5f;

/// Of the player's wallet or a snapshot of it.
int AmountOf(ResourceType type, const auto& wallet) {
    return type == ResourceType::Coins ? wallet.Coins() : type == ResourceType::Gems ? wallet.Premium() : wallet.Mana();
}

}  // namespace

REGISTER_COMPONENT(HeaderCounter);

int HeaderCounter::Saved() const {
    return AmountOf(_type, PlayerDataController::Get());
}

void HeaderCounter::ReadSnapshot() {
    const auto snapshot = PlayerDataController::Get().GetPlayerInfoSnapshot();
    _shown = snapshot ? AmountOf(_type, *snapshot) : Saved();
}

void HeaderCounter::ShowIfFallen() {
    // Compared with the highest of the three, so spending shows even during a gain: heading for
    // 150 with 140 saved, it jumps to 140.
    if (Saved() < std::max({_shown, _displayed, _heading})) ShowSaved();
}

void HeaderCounter::Show(int value) {
    _countUp.Stop();
    _heading = value;
    Write(value);
}

void HeaderCounter::Write(int value) {
    _displayed = value;
    _text->SetText(_type == ResourceType::Mana ? ManaCountdown::AmountText(value) : std::to_string(value));
}

Routine HeaderCounter::AnimateGain(Vec2 source) {
    const int gain = Saved() - _shown;
    // A gain that is already on its way has set _heading, and does not fly twice.
    if (gain > 0 && Saved() != _heading) {
        const OnResourceEarned burst{.type = _type, .amount = gain, .sourcePosition = source};
        _heading = Saved();
        _flights->Launch(burst);
        RestartRoutine(_countUp, CountUp(burst.deferred, ResourceFlights::CountUpTime(_type, gain)));
        co_await Seconds(SecondsBetweenBursts);
    } else if (!_countUp.IsRunning()) {
        ShowSaved();
    }
    co_await NextFrame();
}

Routine HeaderCounter::CountUp(Promise firstLanding, float seconds) {
    co_await firstLanding;
    // Starts from the label's value at landing, so a restarted count goes on without a jump.
    co_await Lerper::Lerping(this, seconds, Curve::Linear, [this, start = _displayed](float progress) {
        Write(start + FloorToInt(static_cast<float>(_heading - start) * progress));
    });
}

}  // namespace Fizzwick2
