/*
 * Starts the title screen's animations and hands out promises that their closing events resolve.
 */
#include "app/loading/Prettyloader.h"

#include "app/FW2QuillManager.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(Prettyloader);

Routine Prettyloader::InitializeRoutine() {
    InitializeCanvas();
    co_await NextFrame();
    FW2QuillManager::Instance()->RegisterPrettyloaderRoot(*this);
    co_await NextFrame();
}

void Prettyloader::InitializeCanvas() {
    SetCameraCanvas(QuillManager::PreloaderCamera());
}

Promise Prettyloader::Show() {
    _animator->SetTrigger("Show");
    _display->UpdatePlayerInfo();
    // PrettyloaderDidShow puts a fresh deferred in place as it resolves this one, so the next
    // showing gets its own promise.
    return _showDeferred;
}

Promise Prettyloader::Hide() {
    _animator->SetTrigger("Hide");
    return _hideDeferred;
}

}  // namespace Fizzwick2
