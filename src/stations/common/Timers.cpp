/*
 * Drives two kinds of dial. Timer fills itself in a routine or is fed progress from outside.
 * BurnTimer is fed both progress and state, and changes its pictures as it passes from cooking to
 * burning.
 */
#include "stations/common/Timers.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Timer);
REGISTER_COMPONENT(BurnTimer);

Routine Timer::Run(float seconds) {
    Owner()->SetActive(true);
    // The last step may pass 1, and a duration of zero hides the dial again at once.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        UpdateProgress(elapsed / seconds);
        co_await NextFrame();
    }
    Owner()->SetActive(false);
}

void BurnTimer::LoadTimer(const GrillTimerReference& looks) {
    _grillTimerReference = looks;
    // Resets the state to Burnt, from which the next Undercooked is accepted.
    Hide();
}

void BurnTimer::UpdateProgress(float progress) {
    _fillImage->SetFillAmount(progress);
}

void BurnTimer::UpdateState(BurnState state) {
    // Undercooked counts only after Burnt, and Done only after Undercooked. A repeated state
    // returns here, so it does not set the fill back to zero, while Burnt is accepted from any
    // state.
    if (state == BurnState::Undercooked && _state != BurnState::Burnt) return;
    if (state == BurnState::Done && _state != BurnState::Undercooked) return;
    _state = state;
    Owner()->SetActive(state != BurnState::Burnt);
    if (state == BurnState::Burnt) return;

    const bool isDone = state == BurnState::Done;
    Wear(isDone ? _grillTimerReference.burnReference : _grillTimerReference.cookReference);
    UpdateProgress(0);
    if (const auto animator = GetComponent<Animator>()) animator->SetBool("Alarm", isDone);
}

void BurnTimer::Wear(const TimerImageReference& look) {
    const auto dress = [&look](const Ref<Image>& image, const std::string& key) {
        image->SetSprite(look.GetSprite(key));
        // Follows the sprite change because the native size is taken from the sprite.
        image->SetNativeSize();
    };
    dress(_fillImage, look.fillKey);
    dress(_fillBG, look.fillBGKey);
    dress(_fillOverlay, look.overlayKey);
    dress(_timerBG, look.containerKey);
    dress(_fillIcon, look.iconKey);
}

}  // namespace Fizzwick2
