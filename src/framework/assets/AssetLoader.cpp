/*
 * Loads asset bundles, one per frame from a queue or at once on demand, and keeps them in
 * `_loadedBundles` with a reference count. LoadAssetBundle queues a request and LoadRoutine works
 * the queue off, calling LoadAssetBundleNow for each, so both ways end in the same table. Bundles
 * leave it when their count falls to zero or when they are unloaded by name, and `didUnloadBundle`
 * announces it.
 */
#include "framework/assets/AssetLoader.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "framework/motion/Actions.h"

namespace Quillbyte {

REGISTER_COMPONENT(AssetLoader);

Promise AssetLoader::LoadAssetBundle(const std::string& bundleName, BundleCallback callback) {
    if (bundleName.empty()) Log::Error("Cannot load an empty bundle");
    // A loaded bundle calls back before this function returns, so callers must be ready for that.
    if (IsLoaded(bundleName)) {
        if (callback) callback(bundleName, true);
        return {};
    }
    // A second request for a waiting bundle joins its task: two callers share one load and one
    // promise, and both callbacks run.
    auto task = std::ranges::find(_queue, bundleName, &LoadAssetTask::bundleName);
    if (task == _queue.end()) task = _queue.insert(_queue.end(), {bundleName});
    if (callback) task->callbacks.push_back(std::move(callback));
    if (!_routine.IsRunning()) _routine = StartRoutine(LoadRoutine());
    return task->done;
}

Routine AssetLoader::LoadRoutine() {
    while (!_queue.empty()) {
        // Waiting comes before the pop, so LoadAssetBundle can still read the promise from the
        // queued task after starting this routine.
        co_await NextFrame();
        // The task is taken out before its callbacks run, since they may request more bundles and
        // so change the queue. The loop then picks those up too.
        const LoadAssetTask task = std::move(_queue.front());
        _queue.pop_front();
        const bool success = LoadAssetBundleNow(task.bundleName);
        for (const BundleCallback& callback : task.callbacks) {
            Log::Catching(task.bundleName, [&] { callback(task.bundleName, success); });
        }
        success ? task.done.Resolve() : task.done.Reject("The bundle did not load");
    }
}

bool AssetLoader::LoadAssetBundleNow(const std::string& bundleName) {
    if (IsLoaded(bundleName)) return true;
    // Opening it has said why it cannot be.
    ReferencedAssetBundle bundle{Assets::OpenBundle(bundleName)};
    // A failure leaves no entry behind, so a later request tries again.
    if (!bundle.assetBundle) return false;
    for (const std::string& atlas : Assets::Names(SpriteAtlas::Kind)) {
        const bool isOurs = Assets::BundleOf(SpriteAtlas::Kind, atlas) == bundleName;
        if (isOurs && atlas.find('.') == std::string::npos) bundle.assets.insert(Assets::Find<SpriteAtlas>(atlas));
    }
    _loadedBundles.emplace(bundleName, std::move(bundle));
    Log::Info("Loaded Bundle: {}", bundleName);
    return true;
}

Promise AssetLoader::Batch(std::vector<Promise> loads) {
    // The extra promise means that the list is not empty even when there is nothing to load.
    loads.push_back(StartRoutine(DelayedCallback({})).Completion());
    return Promise::All(loads);
}

Promise AssetLoader::LoadBundlesPromise(BundleNames bundleNames) {
    std::vector<Promise> loads;
    for (const std::string_view name : bundleNames) loads.push_back(LoadAssetBundle(std::string(name)));
    return Batch(std::move(loads));
}

void AssetLoader::AddLoadable(Ref<IAssetLoadable> loadable) {
    // Removing first keeps a loadable from being listed twice.
    RemoveLoadable(loadable);
    if (const auto loader = Instance()) loader->_allLoadables.push_back(loadable);
}

void AssetLoader::RemoveLoadable(const Ref<IAssetLoadable>& loadable) {
    // Asking HasInstance first avoids creating a loader just to remove something from it.
    if (HasInstance()) std::erase(Instance()->_allLoadables, loadable);
}

Promise AssetLoader::LoadAllLoadablesPromise() {
    std::vector<Promise> loads;
    // Works on a copy, because a callback for a bundle already loaded runs inside this loop and
    // may add or remove loadables.
    for (const auto& loadable : std::vector(_allLoadables)) {
        if (!loadable) continue;
        for (auto& [key, callback] : loadable->GetAllLoadableItems()) {
            loads.push_back(LoadAssetBundle(key.bundleName, std::move(callback)));
        }
    }
    return Batch(std::move(loads));
}

// Null if the bundle is not loaded. The pointer is good only until the bundle is unloaded.
AssetLoader::ReferencedAssetBundle* AssetLoader::Reference(const std::string& bundleName, bool increment) {
    const auto found = _loadedBundles.find(bundleName);
    if (found == _loadedBundles.end()) return nullptr;
    if (increment) Log::Info("+ Bundle: {} ref count: {}", bundleName, ++found->second.referenceCount);
    return &found->second;
}

void AssetLoader::DecrementBundle(const std::string& bundleName) {
    if (!IsLoaded(bundleName)) return;
    const int count = --_loadedBundles.at(bundleName).referenceCount;
    Log::Info("- Bundle: {} ref count: {}", bundleName, count);
    // With two references, the first call leaves 1 and keeps the bundle; the second leaves 0 and
    // unloads it.
    if (count != 0) return;
    Log::Info("- Unloading: {} ref count: {}", bundleName, count);
    UnloadAssetBundle(bundleName);
}

// Does not look at the reference count. Listeners are told before the entry is erased, while the
// bundle is still in the table.
void AssetLoader::UnloadAssetBundle(const std::string& bundleName) {
    if (!IsLoaded(bundleName)) return Log::Info("Cannot find bundle {}", bundleName);
    didUnloadBundle(bundleName);
    _loadedBundles.erase(bundleName);
}

Promise AssetLoader::UnloadBundlesPromise(BundleNames bundleNames) {
    for (const std::string_view name : bundleNames) UnloadAssetBundle(std::string(name));
    return Batch({});
}

void AssetLoader::UnloadAllBundlesExcept(BundleNames exempted) {
    // Names are collected first, because unloading erases from the map being walked.
    std::vector<std::string> unwanted;
    for (const auto& [name, bundle] : _loadedBundles) {
        if (std::ranges::find(exempted, name) == exempted.end()) unwanted.push_back(name);
    }
    for (const std::string& name : unwanted) UnloadAssetBundle(name);
    UnloadAllBundles();
}

// Touches the queue, not the loaded bundles. The first task stays for LoadRoutine to take next;
// the others are rejected without their callbacks being called.
void AssetLoader::UnloadAllBundles() {
    if (_queue.empty()) return;
    const std::vector<LoadAssetTask> dropped(_queue.begin() + 1, _queue.end());
    _queue.resize(1);
    // Rejecting comes after the queue is cut, so code that reacts to it finds the queue already
    // shortened.
    for (const LoadAssetTask& task : dropped) task.done.Reject("The request was dropped");
}

}  // namespace Quillbyte
