/*
 * Declares the age prompt, in which the slider is the only holder of the age: the step buttons
 * move it, and both the display and OK read it back through Age.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/frames/WindowUIRoot.h"

namespace Fizzwick2 {

/// Asks the player's age, while a dragon of about that age watches the slider.
class AgePromptUIRoot : public WindowUIRoot {
public:
    void DidChangeSliderAge();
    void DidPressAgeUp() { _slider->SetValue(_slider->Value() + 1); }
    void DidPressAgeDown() { _slider->SetValue(_slider->Value() - 1); }
    void DidPressOK();

    void Check() const override;

private:
    Routine InitializeRoutine() override;
    // The cast drops the fraction, so a slider at 17.9 counts as 17.
    int Age() const { return static_cast<int>(_slider->Value()); }

    Ref<Label> _welcomeText;
    Ref<Label> _ageValue;
    Ref<GameObject> _kidDragon;
    Ref<GameObject> _teenDragon;
    Ref<GameObject> _adultDragon;
    std::vector<Ref<GameObject>> _eyes;
    Ref<Slider> _slider;

    REFLECT(AgePromptUIRoot, WindowUIRoot, _welcomeText, _ageValue, _kidDragon, _teenDragon, _adultDragon, _eyes,
            _slider, DidChangeSliderAge, DidPressAgeUp, DidPressAgeDown, DidPressOK);
};

}  // namespace Fizzwick2
