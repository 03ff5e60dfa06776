/*
 * Each sale lengthens the combo and restarts a single countdown, which clears the count and
 * signals a reset when it runs out. A tutorial can hold that countdown through _pauseAt.
 */
#include "level/session/ComboCounter.h"

#include "engine/core/Time.h"
#include "guidance/TutorialSignals.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ComboCounter);

namespace {

/// How long a finished combo stays on show.
constexpr float FullComboSeconds = 1;

}  // namespace

void ComboCounter::Awake() {
    Receive<TutorialPauseComboTimer>([this](const TutorialPauseComboTimer& signal) {
        // With a limit of 3 seconds and a stopAtPercent of 0.5, time stands still once less than
        // 1.5 seconds are left.
        _pauseAt = signal.paused ? std::optional(_rules.timeLimit * signal.stopAtPercent) : std::nullopt;
    });
}

int ComboCounter::AddSale() {
    const int length = ++_count;
    Publish(ComboSignal{.comboCount = length});
    Publish(ComboTimer{1});

    const bool isFull = length >= _rules.max;
    // Cleared at once, so a sale made while the full combo is on show counts as 1.
    if (isFull) _count = 0;
    RestartRoutine(_countdown, CountDown(isFull ? FullComboSeconds : _rules.timeLimit, !isFull));
    return length;
}

Routine ComboCounter::CountDown(float seconds, bool isShown) {
    while (seconds > 0) {
        if (!_pauseAt || seconds >= *_pauseAt) {
            if (isShown) Publish(ComboTimer{seconds / _rules.timeLimit});
            seconds -= Time::Delta();
        }
        co_await NextFrame();
    }
    _count = 0;
    Publish(ComboSignal{.reset = true});
    Publish(ComboTimer{0});
}

}  // namespace Fizzwick2
