/*
 * Runs loads and unloads as global routines and keeps the stack that decides which roots are on
 * top. A load goes from Load through LoadRoutine to PushScene; an unload takes each root off with
 * PopScene before its scene is unloaded. Pushing and popping keep the on-top flags in step with
 * the marked groups.
 */
#include "framework/scenes/SceneStack.h"

#include <algorithm>

#include "framework/Singleton.h"
#include "framework/scenes/ISequenceWindow.h"
#include "framework/util/Assertion.h"

namespace Quillbyte {

SceneStack& SceneStack::Get() {
    return Runtime::Get<SceneStack>();
}

Promise SceneStack::Load(SceneType scene, LoadSceneMode mode, std::shared_ptr<const ISceneData> data) {
    // Only an additive load is refused here, so a scene that is loaded alone may load itself
    // again.
    if (mode == LoadSceneMode::Additive && Scenes::IsLoaded(EnumName(scene))) {
        Log::Warning("Scene {} is already loaded", EnumName(scene));
        return {};
    }
    if (!_loadingScenes.insert(scene).second) {
        Log::Warning("Scene {} is already loading", EnumName(scene));
        return {};
    }
    return GlobalMonoBehaviour::Run(LoadRoutine(scene, mode, std::move(data)));
}

Routine SceneStack::LoadRoutine(SceneType scene, LoadSceneMode mode, std::shared_ptr<const ISceneData> data) {
    const std::string name = EnumName(scene);
    const bool isLoaded = co_await Scenes::Load(name, mode);
    // Erased before the result is checked, or a failed load would block each later try and leave
    // IsLoading true.
    _loadingScenes.erase(scene);
    if (!isLoaded) throw std::runtime_error("The scene " + name + " could not be loaded");

    const Ref<SceneRoot> root = SceneRoot::Of(name);
    if (!root) {
        const bool isEmpty = Scenes::Roots(name).empty();
        Scenes::Unload(name);
        Assertion::Fail(isEmpty ? "Scene is empty!" : "Root is not a SceneRoot!");
    }
    // Type and data are set before Initialize and InitializeRoutine, so both can read them.
    root->_sceneType = scene;
    root->_sceneData = std::move(data);
    Log::Catching(name, [&] { root->Initialize(); });
    const RoutineHandle initializing = root->StartRoutine(root->InitializeRoutine());
    PushScene(*root);
    // A window stays on its way while it is built, and as it opens it keeps itself so (see UIRoot::ShowUI).
    const auto coming = dynamic_cast<const ISequenceWindow*>(root.Get()) ? Announce() : nullptr;
    // Not its completion: that never comes if the root is destroyed first, and the caller would wait for ever.
    co_await initializing;
}

Promise SceneStack::Unload(SceneType scene) {
    const Ref<SceneRoot> root = SceneRoot::Of(EnumName(scene));
    Assertion::Assert(root != nullptr, "Root is not a SceneRoot!");
    return GlobalMonoBehaviour::Run(UnloadRoutine({root}));
}

Promise SceneStack::UnloadGroup(Ref<SceneRoot> member) {
    return GlobalMonoBehaviour::Run(UnloadRoutine(GroupOf(member)));
}

Routine SceneStack::UnloadRoutine(std::vector<Ref<SceneRoot>> roots) {
    for (const Ref<SceneRoot>& root : roots) {
        // A root may have been destroyed while an earlier unload was awaited.
        if (!root) continue;
        const std::string name = EnumName(root->GetSceneType());
        PopScene(*root);
        co_await Scenes::Unload(name);
    }
}

void SceneStack::PushScene(SceneRoot& root) {
    // Dead entries must go first, because the loop below dereferences every entry. An unmarked
    // root covers nothing and joins the topmost group.
    std::erase(_stack, nullptr);
    if (root.MarkedInStack()) {
        for (const auto& covered : _stack) covered->_isOnTop = false;
    }
    _stack.emplace_back(&root);
    root._isOnTop = true;
}

void SceneStack::PopScene(SceneRoot& root) {
    // A root that is no longer on the stack ends here, so the group below is not told twice.
    if (std::erase(_stack, &root) == 0) return;
    if (!root.IsOnTop()) return;  // Closing a covered screen uncovers nothing.
    for (const auto& uncovered : ScenesSinceLastMarked()) {
        // The loop runs over its own list, so a callback may change the stack. It may also destroy
        // a root, hence the test here and again after the call.
        if (!uncovered) continue;
        Log::Catching(uncovered->Name(), [&] { uncovered->PoppedToTop(); });
        // Set after the callback, so that in PoppedToTop a root can still see from IsOnTop whether
        // it was covered.
        if (uncovered) uncovered->_isOnTop = true;
    }
}

std::vector<Ref<SceneRoot>> SceneStack::Roots() const {
    auto roots = _stack;
    std::erase(roots, nullptr);
    return roots;
}

Ref<SceneRoot> SceneStack::PeekScene() const {
    const auto roots = Roots();
    return roots.empty() ? nullptr : roots.back();
}

Ref<SceneRoot> SceneStack::PeekSceneUntilMarked() const {
    const auto group = ScenesSinceLastMarked();
    // The group is top first, so its last entry is the lowest root; null if that one is unmarked.
    return !group.empty() && group.back()->MarkedInStack() ? group.back() : nullptr;
}

std::vector<Ref<SceneRoot>> SceneStack::GroupOf(const Ref<SceneRoot>& member) const {
    const auto roots = Roots();
    auto first = std::ranges::find(roots, member);
    if (first == roots.end()) return {};
    // The search starts above the member, or a marked member would end its own group at once. With
    // marked Map, HUD, marked Shop and Tip, bottom first, HUD gives HUD, Map, and Shop gives Tip,
    // Shop.
    const auto end = std::find_if(first + 1, roots.end(), [](const auto& root) { return root->MarkedInStack(); });
    while (first != roots.begin() && !(*first)->MarkedInStack()) --first;
    return {std::reverse_iterator(end), std::reverse_iterator(first)};
}

}  // namespace Quillbyte
