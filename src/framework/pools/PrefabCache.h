#pragma once

#include <map>
#include <vector>

#include "framework/Prelude.h"

namespace Quillbyte {

/// Parks inactive copies of objects by name, for one owner's use. The parked copies go with the cache.
class PrefabCache {
public:
    explicit PrefabCache(std::string name = "PrefabCache") : _prefabContainer(GameObject::Create(std::move(name))) {}
    PrefabCache(const PrefabCache&) = delete;
    PrefabCache& operator=(const PrefabCache&) = delete;
    ~PrefabCache();

    /// A key keeps the first template that it is given. `precache` copies are parked at once.
    void Register(const std::string& cacheKey, Ref<GameObject> original, int precache);
    void Register(Ref<GameObject> original, int precache) { Register(original->Name(), original, precache); }

    /// An active copy, parked or new. Null for a key without a template.
    Ref<GameObject> Fetch(const std::string& cacheKey);
    /// Under an unknown key, the object also becomes the template.
    void Store(const std::string& cacheKey, Ref<GameObject> object);
    void Store(Ref<GameObject> object) { Store(object->Name(), object); }

private:
    struct Cache {
        Ref<GameObject> original;
        std::vector<Ref<GameObject>> parked;
    };

    std::map<std::string, Cache> _caches;
    Ref<GameObject> _prefabContainer;
};

}  // namespace Quillbyte
