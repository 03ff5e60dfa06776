#pragma once

#include <deque>
#include <vector>

#include "framework/pools/PooledObject.h"
#include "framework/pools/RecyclableList.h"

namespace Quillbyte {

/// The copies of one template: free ones wait, inactive, under a root, and are handed out oldest first.
class Pool {
public:
    Pool(RecyclableItem item, Ref<GameObject> unusedRoot);

    /// Null when none is free and the pool may not grow.
    Ref<PooledObject> Get();
    void Return(PooledObject& pooledObject);
    /// Destroys every copy, in use or not.
    void Purge();

private:
    Ref<PooledObject> MakeCopy(Ref<GameObject> parent) const;

    RecyclableItem _item;
    Ref<GameObject> _unusedRoot;
    std::vector<Ref<PooledObject>> _used;
    std::deque<Ref<PooledObject>> _free;
};

}  // namespace Quillbyte
