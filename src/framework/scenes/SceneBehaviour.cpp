/*
 * Passes scene loads and unloads on to the scene stack, and wraps short waits in promises. The
 * static waits run on GlobalMonoBehaviour and need no instance, while the others run on the
 * component itself.
 */
#include "framework/scenes/SceneBehaviour.h"

#include "framework/Singleton.h"
#include "framework/scenes/SceneStack.h"

namespace Quillbyte {
namespace {

Routine WaitRoutine(float seconds) {
    // The frame comes first even for zero seconds, which is what EndFramePromise relies on.
    co_await NextFrame();
    if (seconds > 0) co_await Seconds(seconds);
}

Routine AnnouncedFrame() {
    // The handle is a local of the routine, so the stack counts as loading until the routine ends.
    const auto coming = SceneStack::Get().Announce();
    co_await NextFrame();
}

Routine LoadAfterAFrame(SceneType scene, std::shared_ptr<const ISceneData> data) {
    co_await SceneBehaviour::FrameBeforeAScreen();
    co_await SceneBehaviour::LoadScenePromise(scene, LoadSceneMode::Additive, std::move(data));
}

}  // namespace

Promise SceneBehaviour::LoadScenePromise(SceneType scene, LoadSceneMode mode, std::shared_ptr<const ISceneData> data) {
    return SceneStack::Get().Load(scene, mode, std::move(data));
}

Promise SceneBehaviour::UnloadScenePromise(SceneType scene) {
    return SceneStack::Get().Unload(scene);
}

Promise SceneBehaviour::FrameBeforeAScreen() {
    return GlobalMonoBehaviour::Run(AnnouncedFrame());
}

Promise SceneBehaviour::LoadSceneNextFrame(SceneType scene, std::shared_ptr<const ISceneData> data) {
    return GlobalMonoBehaviour::Run(LoadAfterAFrame(scene, std::move(data)));
}

Promise SceneBehaviour::EndFramePromise() {
    return WaitPromise(0);
}

Promise SceneBehaviour::WaitPromise(float seconds) {
    return StartRoutine(WaitRoutine(seconds)).Completion();
}

}  // namespace Quillbyte
