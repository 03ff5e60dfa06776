/*
 * Holds the start-up steps of small scene helpers: one plans its own deactivation, one sets its
 * canvas's sorting order once.
 */
#include "ui/widgets/SceneSwitches.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(DisableByTime);
REGISTER_COMPONENT(ToggleGameObject);
REGISTER_COMPONENT(TutorialFadeCanvas);

void DisableByTime::OnEnable() {
    // OnDisable cancels this call, so an object switched off early has its full time again when it
    // is next activated.
    Invoke([this] { Disable(); }, _timeToTake);
}

void TutorialFadeCanvas::Start() {
    (_canvas ? _canvas : GetComponent<Canvas>())->SetSortingOrder(_sortingLayer + _sortingLayerOffset);
}

}  // namespace Fizzwick2
