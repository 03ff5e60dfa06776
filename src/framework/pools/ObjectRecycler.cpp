/*
 * Keeps one Pool per RecyclableID in a map on the single instance, which the static methods reach
 * through FindPool. Pools come from the default list at awake, from the loaders in the scene or
 * from CreatePool. Despawn finds the way back by the key that the pool wrote on the copy. After
 * PurgeAll, pools must be made again before Spawn can give anything.
 */
#include "framework/pools/ObjectRecycler.h"

#include "framework/motion/Actions.h"

namespace Quillbyte {

REGISTER_COMPONENT(ObjectRecycler);

void ObjectRecycler::SingleAwake() {
    if (_defaultRecyclableList) LoadRecyclableList(*_defaultRecyclableList);
}

void ObjectRecycler::RemoveDuplicate() {
    Log::Error("Duplicate instance found");
    SingletonBehaviour::RemoveDuplicate();
}

Pool* ObjectRecycler::FindPool(RecyclableID id) {
    // Without an instance, Spawn gives null and Despawn does nothing.
    if (!HasInstance()) return nullptr;
    auto& pools = Instance()->_dictionary;
    const auto found = pools.find(id);
    return found == pools.end() ? nullptr : &found->second;
}

Ref<PooledObject> ObjectRecycler::Spawn(RecyclableID id) {
    Pool* pool = FindPool(id);
    return pool ? pool->Get() : nullptr;
}

void ObjectRecycler::Despawn(Ref<Component> partOfCopy) {
    const Ref<PooledObject> copy = partOfCopy ? partOfCopy->GetComponent<PooledObject>() : nullptr;
    Pool* pool = copy ? FindPool(copy->Key()) : nullptr;
    if (!pool) return;
    // The delegate resets the copy before Return deactivates and parks it.
    copy->OnObjectRecycle();
    pool->Return(*copy);
}

void ObjectRecycler::CreatePool(const RecyclableItem& item) {
    const std::string name = EnumName(item.recyclableID);
    // The first pool of an ID stays, since it tracks the copies already handed out.
    if (FindPool(item.recyclableID)) {
        Log::Error("Duplicate Key found in recycler: {}", name);
    } else if (!item.prefab || !item.prefab->Root()->GetComponent<PooledObject>()) {
        Log::Error("Could not create pool for {}. Prefab is missing a PooledObject Component", name);
    } else {
        Instance()->_dictionary.emplace(item.recyclableID, Pool(item, Instance()->Owner()));
    }
}

void ObjectRecycler::LoadRecyclableList(const RecyclableList& list) {
    for (const RecyclableItem& item : list.items) CreatePool(item);
}

Promise ObjectRecycler::LoadAllRecyclableLists() {
    for (const auto& loader : Scenes::FindAll<RecyclableListLoader>()) {
        for (const auto& list : loader->RecyclableLists()) LoadRecyclableList(*list);
    }
    return NextFramePromise();
}

Promise ObjectRecycler::PurgeAll() {
    // The map is emptied before any copy is destroyed, so a Despawn during the purge finds no
    // pool.
    for (auto& [id, pool] : std::exchange(Instance()->_dictionary, {})) pool.Purge();
    return NextFramePromise();
}

Promise ObjectRecycler::NextFramePromise() {
    return Instance()->StartRoutine(DelayedCallback({})).Completion();
}

}  // namespace Quillbyte
