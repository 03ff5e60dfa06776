/*
 * Shows the notice for ShownSeconds of real time when the sync manager raises RestoredLostSave.
 */
#include "app/SaveRestoredNotice.h"

#include "app/KeepOffWords.h"
#include "online/PlayFabSyncManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(SaveRestoredNotice);

void SaveRestoredNotice::Start() {
    GetComponent<KeepOffWords>()->Show(false);
    // Without a sync manager nothing is subscribed, and the notice stays hidden.
    if (const auto sync = PlayFabSyncManager::Instance())
        sync->RestoredLostSave.Add(this, [this] { StartRoutine(Show()); });
}

Routine SaveRestoredNotice::Show() {
    GetComponent<KeepOffWords>()->Show(true);
    co_await RealSeconds(ShownSeconds);
    GetComponent<KeepOffWords>()->Show(false);
}

}  // namespace Fizzwick2
