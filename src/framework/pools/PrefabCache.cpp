/*
 * Keeps a template and a stack of parked copies for each key.
 */
#include "framework/pools/PrefabCache.h"

#include "engine/scene/Prefab.h"

namespace Quillbyte {

PrefabCache::~PrefabCache() {
    // Parked copies are children of the container, so they are destroyed with it.
    if (_prefabContainer) Destroy(_prefabContainer);
}

void PrefabCache::Register(const std::string& cacheKey, Ref<GameObject> original, int precache) {
    _caches.emplace(cacheKey, Cache{original});
    for (int i = 0; i < precache; ++i) Store(cacheKey, Instantiate(original));
}

Ref<GameObject> PrefabCache::Fetch(const std::string& cacheKey) {
    if (!_caches.contains(cacheKey)) return nullptr;
    auto& [original, parked] = _caches.at(cacheKey);
    std::erase(parked, nullptr);
    if (parked.empty() && !original) return nullptr;
    if (parked.empty()) parked.push_back(Instantiate(original));
    // The copy parked last goes out first. It is still under the container until the caller moves
    // it.
    const Ref<GameObject> copy = parked.back();
    parked.pop_back();
    copy->SetActive(true);
    return copy;
}

void PrefabCache::Store(const std::string& cacheKey, Ref<GameObject> object) {
    // Under a new key the object is template and parked copy at once, so the next Fetch may return
    // that very object.
    auto& parked = _caches.emplace(cacheKey, Cache{object}).first->second.parked;
    object->SetActive(false);
    object->SetParent(_prefabContainer);
    if (std::ranges::find(parked, object) == parked.end()) parked.push_back(object);
}

}  // namespace Quillbyte
