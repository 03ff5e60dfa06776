/*
 * Polls the back key each frame once the service is initialized, and counts a cooldown down
 * between presses.
 */
#include "app/SystemSignalRouterService.h"

#include "engine/core/Input.h"
#include "framework/SystemSignals.h"
#include "guidance/tutorial/TutorialTriggerController.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(SystemSignalRouterService);

void SystemSignalRouterService::Update() {
    if (!_isListening) return;
    if (_escapeCooldown > 0) {
        _escapeCooldown -= Time::UnscaledDelta();
    } else if (Input::WasPressed(Key::Back)) {
        // A press that a running tutorial swallows starts the cooldown too.
        _escapeCooldown = ESCAPE_COOLDOWN;
        if (!TutorialTriggerController::Get().HasActiveTutorialRunning()) Publish(SystemBackButtonPressed{});
    }
}

}  // namespace Fizzwick2
