/*
 * Holds each item to the same condition as ObjectRecycler::CreatePool, but through Require, where
 * CreatePool logs an error and skips the item.
 */
#include "framework/pools/RecyclableList.h"

#include "framework/pools/PooledObject.h"

namespace Quillbyte {

REGISTER_TABLE(RecyclableList);
REGISTER_COMPONENT(RecyclableListLoader);

void RecyclableList::Check() const {
    for (const RecyclableItem& item : items) {
        Require(item.prefab && item.prefab->Root()->GetComponent<PooledObject>(),
                "the pool {} needs a template with a PooledObject", EnumName(item.recyclableID));
    }
}

}  // namespace Quillbyte
