#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Prelude.h"
#include "guidance/onboarding/OnBoardingStep.h"

namespace Fizzwick2 {

enum class OnBoardingCondition { ShowIfStepReached, HideIfStepReached, ShowIfLevelReached, HideIfLevelReached };
REFLECT_ENUM(OnBoardingCondition, ShowIfStepReached, HideIfStepReached, ShowIfLevelReached, HideIfLevelReached);

/// Hides or tints a piece of the interface by the onboarding step, or by whether a level has a star.
class OnBoardingVisibility : public Component {
public:
    void CheckVisibility();
    void SetActive(bool active);

protected:
    void OnEnable() override { CheckVisibility(); }
    void Start() override { CheckVisibility(); }

private:
    bool ShouldShow() const;

    OnBoardingCondition _condition = OnBoardingCondition::ShowIfStepReached;
    FW2OnBoardingStep _onBoardingStep = FW2OnBoardingStep::NewInstall;
    int _venue = 0;  ///< From 0, as the level.
    int _level = 0;

    bool _changeColorInsteadOfHide = false;
    Color _originalColor{1, 1, 1, 1};
    Color _hiddenColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Image> _spriteToColor;

    bool _deactiveButtonOnHide = false;
    Ref<Button> _button;

    /// These are never shown again.
    bool _hideExtraObjectsWhenInactive = false;
    std::vector<Ref<GameObject>> _extraObjectsToHide;

    REFLECT(OnBoardingVisibility, Component, _condition, _onBoardingStep, _venue, _level, _changeColorInsteadOfHide,
            _originalColor, _hiddenColor, _spriteToColor, _deactiveButtonOnHide, _button, _hideExtraObjectsWhenInactive,
            _extraObjectsToHide);
};

}  // namespace Fizzwick2
