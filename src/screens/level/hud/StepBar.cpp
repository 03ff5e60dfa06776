/*
 * Shows a combo as lit segments and announces it in text. StepBar decides which segments exist,
 * how many are lit and in what colour; each StepSegment remembers whether it was lit, so that it
 * flashes just when it turns on. Initialize has to come before any progress, since it sets the
 * maximum and the visible segments.
 */
#include "screens/level/hud/StepBar.h"

#include "engine/core/Format.h"
#include "framework/motion/Lerper.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr int PayingStep = 3;
constexpr float FlashSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(StepSegment);
REGISTER_COMPONENT(StepBar);

void StepSegment::Initialize(bool active, bool pulses) {
    Owner()->SetActive(active);
    _pulses = pulses;
    Show(false, false);
}

void StepSegment::Show(bool lit, bool max) {
    _gfx->Owner()->SetActive(lit);
    _glowSingle->SetActive(lit && _pulses);
    _glowMax->SetActive(lit && max);

    const bool wasLit = std::exchange(_previousShown, lit);
    if (!lit) {
        _flash.Stop();
        // A stopped flash would otherwise leave the overlay partly white.
        _whiteOverlay->SetColor(Lerper::whiteClear);
    } else if (!wasLit) {
        RestartRoutine(_flash, Lerper::LerpingColor(_whiteOverlay, Color::White(), Lerper::whiteClear, FlashSeconds,
                                                    Curve::EaseOutExp));
        if (_pulses) _pulse->Play();
    }
}

void StepBar::Initialize(int maximum) {
    _maxProgress = maximum;
    for (int step = 1; const auto& segment : _steps) {
        // With eight segments and a maximum of 5, the first four and the end cap are shown.
        segment->Initialize(step < maximum || segment == _steps.back(), step >= PayingStep);
        ++step;
    }
    SetStepProgress(0);
    SetTimerFill(0);
}

void StepBar::SetStepProgress(int step) {
    _progress = step;
    const bool isMax = step == _maxProgress;
    const Color tint = step >= PayingStep ? _comboColor : _normalColor;
    _comboGlow->SetActive(step >= PayingStep);
    _timerFill->SetColor(tint);
    _barMaxObj->SetActive(isMax);
    if (isMax) Announce(Translate("combo.max"));

    for (int place = 0; const auto& segment : _steps) {
        // Hidden segments take no place. With a maximum of 5, the end cap therefore has place 4
        // and lights at step 5.
        if (!segment->IsShown()) continue;
        segment->Show(place++ < step, isMax);
        segment->SetColor(tint);
    }
}

void StepBar::ShowText() {
    // The maximum was already announced when the combo got there.
    if (_progress >= PayingStep && _progress != _maxProgress) Announce(Format(Translate("combo.count"), _progress));
}

void StepBar::Announce(std::string text) {
    _comboText->SetText(std::move(text));
    _completeTextAnimator->SetTrigger("show");
}

}  // namespace Fizzwick2
