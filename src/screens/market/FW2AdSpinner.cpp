/*
 * Shows and hides an ad spinner on signals. The signals only flip _isWanted and the window
 * registration, while a single Spin routine follows the flag through intro, loop and exit, and
 * hides the canvas once it finds the flag false after an exit.
 */
#include "screens/market/FW2AdSpinner.h"

#include "engine/core/Time.h"
#include "framework/NavigationSignals.h"
#include "framework/QuillManager.h"
#include "framework/motion/Lerper.h"

namespace Fizzwick2 {
namespace {

constexpr float ShowingDuration = 1.033f;
constexpr float ExitingDuration = 0.667f;

}  // namespace

REGISTER_COMPONENT(FW2AdSpinner);

void FW2AdSpinner::Start() {
    Receive<ShowAdSpinner>(&FW2AdSpinner::ShowSpinner);
    Receive<HideAdSpinner>(&FW2AdSpinner::HideSpinner);
}

void FW2AdSpinner::ShowSpinner() {
    if (std::exchange(_isWanted, true)) return;
    QuillManager::RegisterSequenceWindow(this);
    // If a new show arrives during the exit animation, the running routine sees the flag at the
    // top of its loop and plays the intro again.
    if (!_spinning) _spinning = StartRoutine(Spin());
}

void FW2AdSpinner::HideSpinner() {
    if (std::exchange(_isWanted, false)) QuillManager::RemoveSequenceWindow(this);
}

Routine FW2AdSpinner::Spin() {
    _canvasObj->SetActive(true);
    while (_isWanted) {
        _graphic->SetAnimation("logo_intro");
        _graphic->AddAnimation("logo_loop", true);
        co_await FadeOverlay(Color::Clear(), Lerper::blackTranslucent, ShowingDuration / 2);
        // With the fade before it this fills the whole ShowingDuration, so after an early hide the
        // exit still starts only once about 1.033 seconds have passed.
        co_await RealSeconds(ShowingDuration / 2);
        co_await Until([this] { return !_isWanted; });
        _graphic->SetAnimation("logo_exit");
        co_await FadeOverlay(Lerper::blackTranslucent, Color::Clear(), ExitingDuration);
    }
    _canvasObj->SetActive(false);
}

Routine FW2AdSpinner::FadeOverlay(Color from, Color to, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        _blackOverlay->SetColor(Lerp(from, to, Lerper::Evaluate(Curve::SmootherStep, elapsed / seconds)));
        co_await NextFrame();
    }
    _blackOverlay->SetColor(to);
}

}  // namespace Fizzwick2
