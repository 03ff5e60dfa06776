/*
 * Moves copies between a free queue and a used list, and makes new ones from the prefab at the
 * start or when it may grow. A copy leaves through Get and must come back through Return.
 */
#include "framework/pools/Pool.h"

namespace Quillbyte {

Pool::Pool(RecyclableItem item, Ref<GameObject> unusedRoot) : _item(std::move(item)), _unusedRoot(unusedRoot) {
    for (int i = 0; i < _item.initialCount; ++i) _free.emplace_back(MakeCopy(_unusedRoot))->Owner()->SetActive(false);
}

Ref<PooledObject> Pool::MakeCopy(Ref<GameObject> parent) const {
    const auto copy = Instantiate<PooledObject>(_item.prefab, parent);
    copy->SetKey(_item.recyclableID);
    return copy;
}

Ref<PooledObject> Pool::Get() {
    std::erase(_free, nullptr);
    if (_free.empty() && !_item.autoResize) return nullptr;
    // With initialCount 2 and two copies out, a third Get reaches this line only if autoResize is
    // set.
    if (_free.empty()) _free.push_back(MakeCopy(nullptr));

    const Ref<PooledObject> copy = _used.emplace_back(_free.front());
    _free.pop_front();
    copy->Owner()->SetActive(true);
    return copy;
}

void Pool::Return(PooledObject& pooledObject) {
    // A second Return of the same copy stops here; otherwise it would be queued twice and handed
    // to two users.
    if (std::erase(_used, &pooledObject) == 0) return Log::Info("Pool Does not contain obj");
    pooledObject.Owner()->SetParent(_unusedRoot);
    pooledObject.Owner()->SetActive(false);
    _free.emplace_back(&pooledObject);
}

void Pool::Purge() {
    _used.insert(_used.end(), _free.begin(), _free.end());
    _free.clear();
    for (const auto& copy : std::exchange(_used, {})) {
        if (copy) Destroy(copy->Owner());
    }
}

}  // namespace Quillbyte
