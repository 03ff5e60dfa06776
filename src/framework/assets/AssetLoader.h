#pragma once

#include <deque>
#include <map>
#include <set>
#include <span>

#include "framework/Singleton.h"
#include "framework/assets/AssetKey.h"

namespace Quillbyte {

/// Told a bundle's name and whether it loaded.
using BundleCallback = std::function<void(const std::string& bundleName, bool success)>;

struct AssetKeyCallback {
    AssetKey key;
    BundleCallback assetLoadCallback;
};

/// Something that can list the bundles it will need.
class IAssetLoadable {
public:
    virtual ~IAssetLoadable() = default;

    virtual std::vector<AssetKeyCallback> GetAllLoadableItems() = 0;
};

/// Keeps whole bundles in memory, loading one a frame in the order asked for, so that art is ready before it is
/// shown. Unloading a bundle only lets go of it: whoever still holds one of its assets keeps that.
class AssetLoader : public SingletonBehaviour<AssetLoader> {
public:
    using BundleNames = std::span<const std::string_view>;

    bool IsLoaded(std::string_view bundleName) const { return _loadedBundles.contains(bundleName); }

    /// The handler is a method of `owner` or a lambda. It takes what a BundleCallback takes, or nothing, and is
    /// called at once if the bundle is loaded already.
    void LoadAssetBundle(const std::string& bundleName, auto* owner, auto handler) {
        LoadAssetBundle(bundleName, Bind(owner, std::move(handler)));
    }
    /// The promise fails if the bundle does, or if a purge drops the request. It is empty if the bundle is loaded.
    Promise LoadAssetBundle(const std::string& bundleName, BundleCallback callback = {});
    /// Jumps the queue.
    bool LoadAssetBundleNow(const std::string& bundleName);
    /// Resolves when each of these has loaded or failed, a frame from now at the earliest.
    Promise LoadBundlesPromise(BundleNames bundleNames);

    static void AddLoadable(Ref<IAssetLoadable> loadable);
    static void RemoveLoadable(const Ref<IAssetLoadable>& loadable);
    Promise LoadAllLoadablesPromise();

    /// Null unless the key's bundle is loaded and holds such an asset. `increment` adds a reference to the bundle.
    template <class T>
    Asset<T> GetObjectForKey(const AssetKey& key, bool increment = false) {
        ReferencedAssetBundle* bundle = Reference(key.bundleName, increment);
        if (!bundle || Assets::BundleOf(T::Kind, key.assetName) != key.bundleName) return nullptr;
        Asset<T> asset = Assets::Find<T>(key.assetName);
        bundle->assets.insert(asset);
        return asset;
    }
    /// Unloads the bundle when this takes its count of references to exactly 0.
    void DecrementBundle(const std::string& bundleName);

    void UnloadAssetBundle(const std::string& bundleName);
    /// Unloads at once, and resolves on the next frame.
    Promise UnloadBundlesPromise(BundleNames bundleNames);
    /// Also drops the waiting requests, whose callbacks never run. The load under way still ends.
    void UnloadAllBundlesExcept(BundleNames exempted);
    /// In spite of its name this unloads nothing: it only drops the waiting requests.
    void UnloadAllBundles();

    /// Raised with a bundle's name just before it is unloaded.
    Event<std::string> didUnloadBundle;

private:
    struct LoadAssetTask {
        std::string bundleName;
        std::vector<BundleCallback> callbacks;
        Deferred done;
    };

    struct ReferencedAssetBundle {
        std::shared_ptr<const Bundle> assetBundle;
        std::set<std::shared_ptr<const void>> assets;
        int referenceCount = 0;
    };

    Routine LoadRoutine();
    Promise Batch(std::vector<Promise> loads);
    ReferencedAssetBundle* Reference(const std::string& bundleName, bool increment);

    std::deque<LoadAssetTask> _queue;  ///< The first is under way.
    RoutineHandle _routine;
    std::map<std::string, ReferencedAssetBundle, std::less<>> _loadedBundles;
    std::vector<Ref<IAssetLoadable>> _allLoadables;

    REFLECT(AssetLoader, SingletonBehaviourBase);
};

}  // namespace Quillbyte
