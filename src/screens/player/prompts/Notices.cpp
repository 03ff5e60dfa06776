/*
 * Runs two small windows whose effects wait for the window to close, since they are passed to
 * Close as callbacks.
 */
#include "screens/player/prompts/Notices.h"

#include "framework/NavigationSignals.h"
#include "persistence/PlayerDataController.h"
#include "screens/map/MapSignals.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(ImportantNoticeUIRoot);
REGISTER_COMPONENT(ComingSoonUIRoot);

Routine ImportantNoticeUIRoot::InitializeRoutine() {
    Open();
    co_await NextFrame();
}

void ImportantNoticeUIRoot::DidAcceptTerms() {
    Close([] {
        // The acceptance is recorded before the save, so that the save holds it, and both come
        // before the map is entered.
        PlayerDataController::Get().DidAcceptTerms();
        PlayerDataController::Get().Save(SaveDataType::AlwaysLocal);
        Publish<EnterMapSignal>();
    });
}

Routine ComingSoonUIRoot::InitializeRoutine() {
    Receive<ShowComingSoon>([] { Publish<HideMapButtons>(); });
    co_await NextFrame();
    Open();
}

void ComingSoonUIRoot::DidPressBack() {
    Close([] { Publish<ShowMapButtons>(); });
}

}  // namespace Fizzwick2
