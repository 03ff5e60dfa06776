#pragma once

#include <map>

#include "framework/Singleton.h"
#include "framework/pools/Pool.h"

namespace Quillbyte {

/// The pools of objects that come and go all through play.
///
///     const Ref<Fish> fish = ObjectRecycler::Spawn<Fish>(RecyclableID::Fish);
///     ObjectRecycler::Despawn(fish);
class ObjectRecycler : public SingletonBehaviour<ObjectRecycler> {
public:
    /// An active copy, or null if there is no such pool or it has run dry.
    static Ref<PooledObject> Spawn(RecyclableID id);
    /// The copy's T. A T that is an IPooledObjectDelegate is told when the copy goes back.
    template <class T>
    static Ref<T> Spawn(RecyclableID id) {
        const Ref<PooledObject> copy = Spawn(id);
        const Ref<T> component = copy ? copy->GetComponent<T>() : nullptr;
        if constexpr (std::derived_from<T, IPooledObjectDelegate>) {
            if (component) copy->SetOnRecycleDelegate(component);
        }
        return component;
    }
    /// Takes any component of the copy's top object.
    static void Despawn(Ref<Component> partOfCopy);

    static void CreatePool(const RecyclableItem& item);
    static void LoadRecyclableList(const RecyclableList& list);
    /// Makes the pools of every active RecyclableListLoader. Resolves on the next frame.
    static Promise LoadAllRecyclableLists();
    /// Destroys every pool with all its copies. Resolves on the next frame.
    static Promise PurgeAll();

private:
    void SingleAwake() override;
    void RemoveDuplicate() override;
    static Pool* FindPool(RecyclableID id);
    static Promise NextFramePromise();

    Asset<RecyclableList> _defaultRecyclableList;
    std::map<RecyclableID, Pool> _dictionary;

    REFLECT(ObjectRecycler, SingletonBehaviourBase, _defaultRecyclableList);
};

}  // namespace Quillbyte
