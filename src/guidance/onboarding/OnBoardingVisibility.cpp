/*
 * Works out from onboarding progress or level stars whether an element should show, then applies
 * it by tint or by activation, with optional effects on a button and extra objects.
 */
#include "guidance/onboarding/OnBoardingVisibility.h"

#include "gamedata/venues/VenueDataController.h"
#include "guidance/onboarding/OnBoardingController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(OnBoardingVisibility);

void OnBoardingVisibility::CheckVisibility() {
    SetActive(ShouldShow());
}

bool OnBoardingVisibility::ShouldShow() const {
    using enum OnBoardingCondition;
    const bool byStep = _condition == ShowIfStepReached || _condition == HideIfStepReached;
    const bool reached = byStep ? OnBoardingController::Get().CurrentStep() >= _onBoardingStep
                                : VenueDataController::Get().GetLevelStars(_venue, _level) != 0;
    // The Show conditions want reached to be true and the Hide ones want it false. With
    // HideIfStepReached and the step reached, true == false gives false, so the element hides.
    return reached == (_condition == ShowIfStepReached || _condition == ShowIfLevelReached);
}

void OnBoardingVisibility::SetActive(bool active) {
    if (_changeColorInsteadOfHide) {
        _spriteToColor->SetColor(active ? _originalColor : _hiddenColor);
    } else {
        Owner()->SetActive(active);
    }
    if (_deactiveButtonOnHide) _button->SetInteractable(active);
    // Acts on hiding only. A later call with active true leaves the extras as they are.
    if (_hideExtraObjectsWhenInactive && !active) {
        for (const auto& extra : _extraObjectsToHide) extra->SetActive(false);
    }
}

}  // namespace Fizzwick2
