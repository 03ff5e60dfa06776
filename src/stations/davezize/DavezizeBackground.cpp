/*
 * Takes the potion shop's room and windows from day to night. The handler drives each window's
 * night share from 0 to 1, and the window blends that with a brightness of its own, which
 * LightingVisibilitySignal fades. The root starts with day and begins the change when the shop is
 * closing.
 */
#include "stations/davezize/DavezizeBackground.h"

#include "framework/motion/Lerper.h"
#include "guidance/dialogue/DialogueSignals.h"
#include "level/LevelSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DavezizeWindow);
REGISTER_COMPONENT(DavezizeBackgroundHandler);
REGISTER_COMPONENT(DavezizePotionsRoot);

namespace {

constexpr Color DayDust{1, 0.99f, 0.89f, 0.25f};
constexpr Color NightDust{0.5f, 0.85f, 1, 0.42f};
/// The share of the transition by which the room lags behind its windows.
constexpr float RoomLag = 0.25f;

}  // namespace

void DavezizeWindow::Awake() {
    Receive<LightingVisibilitySignal>([this](const LightingVisibilitySignal& signal) {
        // Starts from the present brightness, so a signal that arrives mid-fade at 0.4 goes on
        // from 0.4 without a jump.
        const auto fade = [this, from = _brightness, to = signal.visible ? 1.f : 0.f](float progress) {
            _brightness = Lerp(from, to, progress);
            Show();
        };
        RestartRoutine(_fade, Lerper::Lerping(this, signal.transitionDuration, Curve::Linear, fade));
    });
}

void DavezizeWindow::SetNight(float night) {
    _night = night;
    Show();
}

void DavezizeWindow::Show() {
    _spriteReplacement->SetColor(Color::White().WithAlpha(_night));
    // The two lights share the brightness: at night 0.25 and brightness 0.8, day gets 0.6 and
    // night 0.2.
    _dayLight->SetColor(Color::White().WithAlpha((1 - _night) * _brightness));
    _nightLight->SetColor(Color::White().WithAlpha(_night * _brightness));
    _dustParticles->SetStartColor(Lerp(DayDust, NightDust, _night));
}

void DavezizeBackgroundHandler::SwitchToDay() {
    _darkOverlayRenderer->SetColor(_dayOverlayColor);
    SetWindows(0);
}

void DavezizeBackgroundHandler::TransitionToNight() {
    StartRoutine(
        Lerper::Lerping(this, _transitionDuration, _transitionCurve, [this](float night) { SetWindows(night); }));
    StartRoutine(DarkenRoom());
}

void DavezizeBackgroundHandler::SetWindows(float night) {
    for (const Ref<DavezizeWindow>& window : _windows) window->SetNight(night);
}

Routine DavezizeBackgroundHandler::DarkenRoom() {
    // Windows and room run side by side. If the transition takes 4 seconds, the room starts after
    // 1 and finishes at 5.
    co_await Seconds(_transitionDuration * RoomLag);
    co_await Lerper::LerpingColor(_darkOverlayRenderer, _dayOverlayColor, _nightOverlayColor, _transitionDuration,
                                  _transitionCurve);
}

Routine DavezizePotionsRoot::InitializeRoutine() {
    // The venue's own setup is awaited first, since it fills the pools and registers the touch
    // signals.
    co_await VenueRoot::InitializeRoutine();
    _backgroundHandler->SwitchToDay();
    Receive<ShopIsClosingSignal>([this] { _backgroundHandler->TransitionToNight(); });
}

}  // namespace Fizzwick2
