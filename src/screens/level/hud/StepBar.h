#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Prelude.h"

namespace Fizzwick2 {

/// One light of the combo bar.
class StepSegment : public Component {
public:
    bool IsShown() const { return Owner()->IsActiveSelf(); }

    /// `pulses` is for the segments from which a combo pays.
    void Initialize(bool active, bool pulses);
    void Show(bool lit, bool max);
    void SetColor(Color color) { _gfx->SetColor(color); }

private:
    Ref<Image> _gfx;
    Ref<Image> _whiteOverlay;
    Ref<GameObject> _glowSingle;
    Ref<GameObject> _glowMax;
    Ref<ParticleSystem> _pulse;

    bool _pulses = false;
    bool _previousShown = false;
    RoutineHandle _flash;

    REFLECT(StepSegment, Component, _gfx, _whiteOverlay, _glowSingle, _glowMax, _pulse);
};

/// The combo as a row of lights, over the time that is left to extend it.
class StepBar : public Component {
public:
    /// Shows that many segments, of which the last is always the end cap.
    void Initialize(int maximum);

    int StepProgress() const { return _progress; }
    void SetStepProgress(int step);
    void SetTimerFill(float fraction) { _timerFill->SetFillAmount(fraction); }

    /// Announces the combo that is ending, if it paid and was not announced as the maximum already.
    void ShowText();

private:
    void Announce(std::string text);

    std::vector<Ref<StepSegment>> _steps;
    Ref<Animator> _completeTextAnimator;
    Ref<Label> _comboText;
    Ref<GameObject> _comboGlow;
    Ref<Image> _timerFill;
    Ref<GameObject> _barMaxObj;
    Color _normalColor;
    Color _comboColor{1, 0.25f, 0.25f, 1};

    int _progress = 0;
    int _maxProgress = 0;

    REFLECT(StepBar, Component, _steps, _completeTextAnimator, _comboText, _comboGlow, _timerFill, _barMaxObj,
            _normalColor, _comboColor);
};

}  // namespace Fizzwick2
