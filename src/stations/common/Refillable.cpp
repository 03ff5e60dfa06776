/*
 * Switches the parts of a refill control between idle, wanted and running. Empty shows the sign
 * and buttons, a press is passed to the delegate, and the delegate's OnRefill swaps them for the
 * dial. The owner drives the dial through ShowProgress and ends with Full.
 */
#include "stations/common/Refillable.h"

#include "engine/animation/Animator.h"
#include "gamedata/Constants.h"
#include "stations/common/Timers.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Refillable);

void Refillable::Awake() {
    for (const Ref<GenericButton>& button : _refillButtons) {
        button->buttonDelegate = this;
        button->category = _category;
    }
    Full();
}

void Refillable::DidPressButton(GenericButton& /*button*/) {
    if (refillDelegate) refillDelegate->DidPressRefill();
}

void Refillable::Empty() {
    SetWantsRefill(true);
}

void Refillable::OnRefill() {
    // Full also hides the dial, so the dial can be switched on only afterwards.
    Full();
    _refillTimer->Owner()->SetActive(true);
    ShowProgress(0);
}

void Refillable::ShowProgress(float progress) {
    _refillTimer->UpdateProgress(progress);
}

void Refillable::Full() {
    // A delay left running would turn the glow on again after it has been cleared here.
    StopGlowDelay();
    SetGlowing(false);
    SetWantsRefill(false);
    _refillTimer->Owner()->SetActive(false);
}

void Refillable::StartGlowDelay() {
    if (!_glowDelay) _glowDelay = Invoke([this] { SetGlowing(true); }, Constants::REFILL_GLOW_TIME);
}

void Refillable::SetWantsRefill(bool wants) {
    _wantsRefill = wants;
    SetRefillableIndicatorVisibility(wants);
    for (const Ref<GenericButton>& button : _refillButtons) button->Owner()->SetActive(wants);
}

void Refillable::SetGlowing(bool glowing) {
    _glow->SetActive(glowing);
    _indicatorAnimator->SetBool("Alert", glowing);
}

}  // namespace Fizzwick2
