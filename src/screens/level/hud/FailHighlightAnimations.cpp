/*
 * Dims the level on a failure and shows which condition caused it. FadingIn brings up the overlay
 * as a routine that the caller can wait for, while the other methods take effect at once. Objects
 * handed to Raise sit on the stage until ShowAnimation swaps the stage for the animation.
 */
#include "screens/level/hud/FailHighlightAnimations.h"

#include "framework/motion/Lerper.h"
#include "level/LevelSignals.h"
#include "ui/localization/Translate.h"

namespace Fizzwick2 {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float Darkness = 0.69f;

const char* FailTerm(LevelFailType type) {
    switch (type) {
        case LevelFailType::CoinsStolen: return "fail.coinsstolen";
        case LevelFailType::OverdoneItem: return "fail.overdoneitem";
        case LevelFailType::UnfulfilledPatron: return "fail.unfulfilledpatron";
        case LevelFailType::WastedItem: return "fail.wasteditem";
        default: return "fail.level";
    }
}

}  // namespace

REGISTER_COMPONENT(FailIconImage);
REGISTER_COMPONENT(FailHighlightAnimations);

void FailHighlightAnimations::Awake() {
    Receive<ResultsCoveringAreaSignal>([this] { Owner()->SetActive(false); });
}

Routine FailHighlightAnimations::FadingIn() {
    _blackOverlay->Owner()->SetActive(true);
    // Black has no colour to scale, so the factor lowers just the alpha, from 1 to 0.69.
    return Lerper::LerpingColor(_blackOverlay, Color::Clear(), Color::Black() * Darkness, FadeSeconds,
                                Curve::EaseOutExp);
}

void FailHighlightAnimations::ShowAnimation() {
    // Whatever Raise moved onto the stage disappears with it.
    _stage->SetActive(false);
    _animationObj->SetActive(true);
}

void FailHighlightAnimations::SetAnimationVisuals(Asset<Sprite> sprite, LevelFailType type) {
    _failIcon->SetSprite(std::move(sprite));
    _failText->SetTerm(FailTerm(type));
}

}  // namespace Fizzwick2
