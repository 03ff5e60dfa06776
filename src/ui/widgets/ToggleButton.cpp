/*
 * Copies a toggle's state to the animator on the same object, and does nothing where there is no
 * animator.
 */
#include "ui/widgets/ToggleButton.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Toggle.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ToggleButton);

void ToggleButton::SkipToggle() {
    // The bool goes first, so the animator already holds the toggle's state when the trigger makes
    // it jump.
    UpdateToggle();
    if (const auto animator = GetComponent<Animator>()) animator->SetTrigger(toggle->IsOn() ? "OnSkip" : "OffSkip");
}

void ToggleButton::UpdateToggle() {
    if (const auto animator = GetComponent<Animator>()) animator->SetBool("IsEnabled", toggle->IsOn());
}

}  // namespace Fizzwick2
