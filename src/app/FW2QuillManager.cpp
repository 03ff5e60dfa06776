/*
 * Keeps a reference to the prettyloader, a second loading screen beside the preloader, and passes
 * progress, camera and layer changes on to it. The reference is filled by
 * RegisterPrettyloaderRoot, and the methods that show, hide or aim the prettyloader need that to
 * have happened.
 */
#include "app/FW2QuillManager.h"

#include "app/loading/FW2Preloader.h"
#include "app/loading/Prettyloader.h"
#include "engine/render/Camera.h"
#include "framework/scenes/SystemModalManager.h"
#include "gamedata/Constants.h"

namespace Fizzwick2 {

REGISTER_COMPONENT(FW2QuillManager);

void FW2QuillManager::Start() {
    QuillManager::Start();
    _bounds = MainCamera()->WorldBounds();
}

void FW2QuillManager::SetPreloaderProgress(int value) {
    // The prettyloader may be absent, but the preloader must already exist when progress is set.
    if (_prettyloader) _prettyloader->SetProgressCount(value);
    GetPreloader().As<FW2Preloader>()->SetProgressCount(value);
}

Promise FW2QuillManager::SetPreloaderProgressPromise(int value) {
    SetPreloaderProgress(value);
    return EndFramePromise();
}

void FW2QuillManager::RegisterPrettyloaderRoot(Prettyloader& prettyloader) {
    Register(_prettyloader, &prettyloader, "Prettyloader", "Prettyloader instance already exists");
}

Routine FW2QuillManager::LoadPrettyloader() {
    using enum Constants::LoadingValues;
    co_await NextFrame();
    // Read before the loading below, which is expected to fill _prettyloader. One that is already
    // there is only brought to the front, with no new loading screen and no second Show.
    const bool isNew = !_prettyloader;
    if (isNew) {
        Publish(WillShowPreloader{});
        co_await ShowPreloader();
        co_await LoadScenePromise(SceneType::Prettyloader);
        SetPreloaderProgress(static_cast<int>(DidLoadPreloader));
        SetPrettyloaderCanvasCamera(MainCamera());
    }
    SetPrettyloaderPriority(true);
    SetPreloaderProgress(static_cast<int>(DidSetPrettyloaderPriorityTrue));
    if (isNew) co_await ShowPrettyloaderUI();
}

void FW2QuillManager::UnloadPrettyloader() {
    if (!_prettyloader) return;
    Log::Info("Destroying Prettyloader");
    Destroy(_prettyloader->Owner());
}

Promise FW2QuillManager::ShowPrettyloaderUI() {
    return _prettyloader->Show();
}

Promise FW2QuillManager::HidePrettyloaderUI() {
    return _prettyloader->Hide();
}

void FW2QuillManager::SetPrettyloaderCanvasCamera(Ref<Camera> camera) {
    _prettyloader->SetCameraCanvas(camera);
}

void FW2QuillManager::SetPrettyloaderPriority(bool isPreloader) {
    if (_prettyloader) _prettyloader->Owner()->SetLayer(isPreloader ? Layer::Loader : Layer::UI, true);
}

}  // namespace Fizzwick2
