/*
 * Finds the root of a scene, passes typed button signals to its handlers and sets up its canvases.
 * SceneStack fills in the type, the data and the on-top flag, and carries out the unload that a
 * root asks for.
 */
#include "framework/scenes/SceneRoot.h"

#include "engine/ui/Canvas.h"
#include "framework/QuillManager.h"
#include "framework/Singleton.h"
#include "framework/scenes/SceneStack.h"

namespace Quillbyte {

REGISTER_COMPONENT(SceneRoot);

bool SceneRoot::IsUncovered() const {
    return IsOnTop() && !SceneStack::Get().IsLoading();
}

Ref<SceneRoot> SceneRoot::Of(const Component& component) {
    return Of(Scenes::NameOf(*component.Owner()));
}

Ref<SceneRoot> SceneRoot::Of(std::string_view sceneName) {
    // Only the scene's top objects are searched, and the first SceneRoot found wins.
    for (const auto& object : Scenes::Roots(sceneName)) {
        if (const auto root = object->GetComponent<SceneRoot>()) return root;
    }
    return nullptr;
}

void SceneRoot::OnEnable() {
    ReceiveWhileEnabled<ButtonClickedSignal>(&SceneRoot::OnClickedButton);
}

void SceneRoot::OnClickedButton(const ButtonClickedSignal& signal) {
    const auto found = _buttonMap.find(signal.buttonType);
    if (found == _buttonMap.end()) return;
    const auto handler = found->second;  // It may replace itself.
    handler(signal);
}

Routine SceneRoot::InitializeRoutine() {
    co_await NextFrame();
}

void SceneRoot::InitializeCanvas() {
    for (const auto& canvas : GetComponentsInChildren<Canvas>()) {
        // The depth is virtual: a plain root set to Popups gives 40, while a UIRoot gives its own
        // number.
        canvas->SetSortingOrder(GetDepthValue());
        canvas->SetWorldCamera(_withLoadingScreens ? QuillManager::PreloaderCamera() : QuillManager::MainCamera());
        if (_withLoadingScreens) canvas->SetSortingLayer(SortingLayer::LoadingScreen);
    }
}

Promise SceneRoot::UnloadToLastMarked(std::function<void()> then) {
    const Promise unloaded = SceneStack::Get().UnloadGroup(this);
    // The global object hosts the continuation, as this root is gone by then.
    if (const auto host = GlobalMonoBehaviour::Instance(); host && then) unloaded.Finally(host.Get(), std::move(then));
    return unloaded;
}

}  // namespace Quillbyte
