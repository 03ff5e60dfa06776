#include "app/SaveRestoredNotice.h"

#include "online/PlayFabSyncManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(SaveRestoredNotice);

void SaveRestoredNotice::Start() {
    _bubble->SetActive(false);
    if (const auto sync = PlayFabSyncManager::Instance())
        sync->RestoredLostSave.Add(this, [this] { StartRoutine(Show()); });
}

Routine SaveRestoredNotice::Show() {
    _bubble->SetActive(true);
    co_await RealSeconds(ShownSeconds);
    _bubble->SetActive(false);
}

}  // namespace Fizzwick2
