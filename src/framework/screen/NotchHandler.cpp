/*
 * Insets a panel on the side of the screen where the safe area hides more. The controller compares
 * the two hidden margins and stores the result in the service, so the side is shared and outlives
 * a single call. Each handler keeps its own copy of the side and lays itself out again when the
 * two differ.
 */
#include "framework/screen/NotchHandler.h"

namespace Fizzwick2 {
namespace {

constexpr float NotchInset = 100;

}  // namespace

REGISTER_COMPONENT(NotchHandlerService);
REGISTER_COMPONENT(NotchHandler);

ScreenOrientation NotchHandlerController::GetDeviceOrientation() {
    const float hiddenLeft = Screen::SafeArea().min.x;
    const float hiddenRight = Screen::Size().x - Screen::SafeArea().max.x;
    ScreenOrientation& side = Service().currentOrientation;
    if (hiddenLeft > hiddenRight) side = ScreenOrientation::LandscapeLeft;
    if (hiddenRight > hiddenLeft) side = ScreenOrientation::LandscapeRight;
    return side;
}

void NotchHandler::Awake() {
    _hasNotch = NotchHandlerController::HasNotch();
    if (_hasNotch) ActivateWithNotchSettings();
}

void NotchHandler::Update() {
    if (_hasNotch && _currentOrientation != NotchHandlerController::Get().GetDeviceOrientation())
        ActivateWithNotchSettings();
}

void NotchHandler::ActivateWithNotchSettings() {
    Log::Info("ActivateWithNotchSettings");
    _currentOrientation = NotchHandlerController::Get().GetDeviceOrientation();
    const bool isLeft = _currentOrientation == ScreenOrientation::LandscapeLeft;
    SetInsets(isLeft ? NotchInset : 0, isLeft ? 0 : NotchInset);
}

void NotchHandler::DeactivateWithNotchSettings() {
    Log::Info("DeactivateWithNotchSettings");
    SetInsets(0, 0);
}

void NotchHandler::SetInsets(float left, float right) {
    Placement placement = Owner()->GetPlacement();
    placement.sizeDelta.x = -(left + right);
    // The shift follows the pivot so that only the notch's edge moves. With the notch on the left
    // and a pivot of 0.5, the width shrinks by 100 and the centre moves right by 50, which leaves
    // the right edge where it was.
    placement.position.x = std::lerp(left, -right, placement.pivot.x);
    Owner()->SetPlacement(placement);
}

}  // namespace Fizzwick2
